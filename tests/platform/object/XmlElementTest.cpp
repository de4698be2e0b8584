/*
 * Reads, builds and edits XML through an XmlDocument and the XmlElement handles taken from it. A
 * lookup that finds nothing gives an empty element, from which reading goes on with fallbacks,
 * while appending to one throws. The last test checks that broken or too deeply nested text is
 * refused with an XmlError.
 */
#include "platform/object/XmlElement.h"

#include "platform/object/Xml.h"

#include <gtest/gtest.h>

using namespace zarrow::platform;

TEST(XmlElement, ReadsAttributesChildrenAndTextWithFallbacksOnMissingParts) {
    const XmlDocument doc = XmlDocument::parse(
        "<progress book=\"Vellumar\"><level index=\"3\" score=\"-7x\" big=\"99999999999\" ok=\"Yes\">"
        "<name>Three</name></level><!-- c --><level index=\"4\"/><other/></progress>",
        "progress.xml");
    const XmlElement root = doc.root();
    EXPECT_EQ(root.name(), "progress");
    EXPECT_EQ(root.attribute("book"), "Vellumar");
    ASSERT_EQ(root.children("level").size(), 2u);
    // Two levels and the other element: the XML comment between them is not a child here, and
    // nextSibling passes over it as well.
    EXPECT_EQ(root.children().size(), 3u);

    const XmlElement three = root.child("level");
    // Numbers are read leniently: "-7x" gives the digits before the stray letter, and 99999999999
    // is held at the largest 32-bit value instead of wrapping round.
    EXPECT_EQ(three.attributeInt("index"), 3);
    EXPECT_EQ(three.attributeInt("score"), -7);
    EXPECT_EQ(three.attributeInt("big"), INT32_MAX);
    EXPECT_EQ(three.attributeInt("absent", 12), 12);
    EXPECT_TRUE(three.attributeBool("ok"));
    EXPECT_EQ(three.childText("name"), "Three");
    EXPECT_EQ(three.nextSibling().attributeInt("index"), 4);
    // With a name given, siblings of other names are skipped, here the level with index 4.
    EXPECT_EQ(three.nextSibling("other").name(), "other");
    EXPECT_EQ(three.parent(), root);
    EXPECT_EQ(root.findChild("level", "index", "4"), three.nextSibling());

    // The child of an empty element is empty again, so a chain of lookups needs no check at each
    // step.
    const XmlElement missing = root.child("nothing").child("deeper");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(missing.attribute("x", "fallback"), "fallback");
    EXPECT_EQ(missing.attributeNumber("x", 1.5), 1.5);
    EXPECT_TRUE(missing.children().empty());
    EXPECT_FALSE(root.parent());
}

TEST(XmlElement, BuildsAndEditsADocument) {
    XmlDocument doc;
    EXPECT_TRUE(doc.root().empty());
    XmlElement files = doc.createRoot("files");
    // A document takes one root. The refused call leaves the first in place, and files is used on
    // below.
    EXPECT_THROW(doc.createRoot("again"), std::logic_error);
    XmlElement file = files.appendChild("file");
    file.setAttribute("name", "a&b");
    // Setting an attribute again replaces its value, so only "c" appears in the output.
    file.setAttribute("name", "c");
    file.setAttribute("md5", "00");
    file.removeAttribute("md5");
    files.appendChild("gone");
    EXPECT_TRUE(files.removeChild(files.child("gone")));
    files.appendChild("note").setText("x<y");
    EXPECT_EQ(doc.serialize(false, true), "<files><file name=\"c\"/><note>x&lt;y</note></files>");
    EXPECT_EQ(files.serialize(true), "<files><file name=\"c\"/><note>x&lt;y</note></files>");
    EXPECT_THROW(XmlElement().appendChild("x"), std::logic_error);
}

TEST(XmlElement, ParsingKeepsTheParserLimits) {
    EXPECT_THROW(XmlDocument::parse("<a><b></a>", "bad.xml"), XmlError);
    std::string deep;
    // Counting from 0 through kMaxDepth + 1 gives kMaxDepth + 2 opening tags.
    for (size_t k = 0; k <= Xml::kMaxDepth + 1; ++k) deep += "<d>";
    EXPECT_THROW(XmlDocument::parse(deep, "deep.xml"), XmlError);
}
