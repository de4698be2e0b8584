/*
 * Tests XML parsing and writing through PugiXml, the transport of XML as text inside object values
 * through Xml, and the treatment of NUL bytes by XmlDocument and XmlElement. Faulty input ends in
 * an XmlError that carries source, offset and message, which parseError hands to the tests.
 * Entities declared in a document stay unexpanded and nesting has a limit.
 */
#include "platform/object/Xml.h"
#include "platform/object/PugiXml.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarrow::platform;

namespace {

// Returns a copy of the error so that its parts can be examined after the catch. If the text
// parses, the result names the source "none", which the comparison with "atlas/map.xml" does not
// accept.
XmlError parseError(std::string_view text) {
    try {
        PugiXml::parse(text, "atlas/map.xml");
    } catch (const XmlError& e) {
        return e;
    }
    return XmlError("none", "", 0);
}

} // namespace

TEST(Xml, ParsesWithOrWithoutBomAndSerialisesWithoutDeclaration) {
    const std::string text = "<?xml version=\"1.0\"?><files version=\"3\"><file name=\"a&amp;b\">x</file></files>";
    // The same text with and without the three bytes of the UTF-8 byte order mark must give the
    // same tree.
    for (const std::string& input : {text, std::string("\xEF\xBB\xBF") + text}) {
        const pugi::xml_document doc = PugiXml::parse(input, "descriptor.xml");
        EXPECT_STREQ(doc.document_element().name(), "files");
        EXPECT_STREQ(doc.document_element().child("file").attribute("name").value(), "a&b");
    }
    const pugi::xml_document doc = PugiXml::parse(text, "descriptor.xml");
    // The declaration is dropped in both forms, and the ampersand that was decoded on reading is
    // escaped again. Passing true writes one line; the default indents by two spaces.
    EXPECT_EQ(PugiXml::serialize(doc, true), "<files version=\"3\"><file name=\"a&amp;b\">x</file></files>");
    EXPECT_EQ(PugiXml::serialize(doc), "<files version=\"3\">\n  <file name=\"a&amp;b\">x</file>\n</files>");
}

TEST(Xml, ErrorsNameTheSourceAndTheOffset) {
    const XmlError e = parseError("<a>\n<b></a>");
    EXPECT_EQ(e.source(), "atlas/map.xml");
    EXPECT_GT(e.offset(), 0u);
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("atlas/map.xml: XML error at offset ", 0), 0u) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;

    // None of these has a root element, and that alone counts as an error, even for text that
    // holds a proper comment.
    for (const char* noRoot : {"", "just text", "<!-- only a comment -->"}) {
        EXPECT_EQ(std::string(parseError(noRoot).what()).rfind("atlas/map.xml: XML error", 0), 0u) << noRoot;
    }
}

TEST(Xml, DeclaredEntitiesAreNeverExpanded) {
    // One entity points to an external file, the other to a text inside the document. Both
    // references come back just as written, so nothing was put in their place.
    const pugi::xml_document doc = PugiXml::parse(
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY big \"xxxxxxxx\">]><r>&e;&big;</r>", "r.xml");
    EXPECT_STREQ(doc.document_element().child_value(), "&e;&big;");
    // The document type is not kept as a node in the tree.
    EXPECT_FALSE(doc.first_child().type() == pugi::node_doctype);
}

TEST(Xml, DepthIsCapped) {
    // A depth of 2 gives two opening and two closing tags. The text is well formed at any depth,
    // so a failure can come only from the limit.
    auto nested = [](size_t depth) {
        std::string s;
        for (size_t k = 0; k < depth; ++k) s += "<a>";
        for (size_t k = 0; k < depth; ++k) s += "</a>";
        return s;
    };
    EXPECT_NO_THROW(PugiXml::parse(nested(Xml::kMaxDepth), "deep.xml"));
    EXPECT_NE(std::string(parseError(nested(Xml::kMaxDepth + 1)).what()).find("nested deeper"), std::string::npos);
}

TEST(Xml, XmlValuesTravelAsTextInObjectValues) {
    const XmlDocument atlas =
        XmlDocument::parse("<TextureAtlas imagePath=\"a.png\"><SubTexture name=\"x\"/></TextureAtlas>", "a.xml");
    // The element becomes a string holding its markup, so the binary encoding needs no type for
    // XML. parseXmlValue turns the string back into a document.
    const ObjectValue value = Xml::toObjectValue(atlas.root());
    ASSERT_TRUE(value.is_string());
    const ObjectValue back = decodeObject(encodeObject(ObjectValue{{"atlases", ObjectValue::array({value})}}));
    const XmlDocument again = Xml::parseXmlValue(back["atlases"][0], "loading.sym");
    EXPECT_EQ(again.root().child("SubTexture").attribute("name"), "x");
    // A value that is not a string cannot hold markup and is refused with the same error type as
    // bad XML.
    EXPECT_THROW(Xml::parseXmlValue(ObjectValue(3), "loading.sym"), XmlError);
}

// XML holds no NUL byte. The parser's own calls stop at one, so a name cut there would find, change or remove
// another attribute than the one asked for.
TEST(Xml, ANulByteIsRefusedWhereWrittenAndMatchesNothingWhereLookedUp) {
    using namespace std::string_literals;
    XmlDocument doc = XmlDocument::parse("<folder><file name=\"a\" md5=\"1\" size=\"7\"/></folder>", "d.xml");
    XmlElement file = doc.root().child("file");
    // The s suffix keeps the whole three characters, where a plain literal would end at the NUL.
    // Cut there, the text would be "a", the name the file really has, so a shortened lookup would
    // wrongly match.
    const std::string cut = "a\0b"s;
    EXPECT_THROW(file.setAttribute("name", cut), std::invalid_argument);
    EXPECT_THROW(file.setAttribute("md5\0x"s, "2"), std::invalid_argument);
    EXPECT_THROW(file.appendChild("n\0"s), std::invalid_argument);
    EXPECT_THROW(file.setText(cut), std::invalid_argument);
    EXPECT_THROW(XmlDocument().createRoot("r\0"s), std::invalid_argument);

    EXPECT_FALSE(doc.root().findChild("file", "name", cut));
    EXPECT_FALSE(file.findAttribute("md5\0x"s));
    // Cut at the NUL, the name would be "size" and the result 7; the fallback shows that no
    // attribute matched.
    EXPECT_EQ(file.attributeInt("size\0x"s, -1), -1);
    file.removeAttribute("md5\0x"s);
    // The document is as it was parsed: the refused writes left no partial change, and the removal
    // did not touch md5.
    EXPECT_EQ(doc.serialize(false, true), "<folder><file name=\"a\" md5=\"1\" size=\"7\"/></folder>");
}
