/*
 * Turns XML text into pugixml documents and back, and holds the checks a parsed document must
 * pass. PugiXml::parse drops a byte-order mark, then checks size, syntax, root element and depth
 * in that order, and a failed check leaves through fail as an XmlError. parseXmlValue reaches the
 * same checks through XmlDocument::parse, while firstNodeValue parses with options of its own and
 * hands malformed text back instead of throwing XmlError.
 */
#include "platform/object/Xml.h"

#include "platform/object/PugiXml.h"

#include <sstream>
#include <vector>

namespace zarrow::platform {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;

std::string_view withoutBom(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    return text;
}

[[noreturn]] void fail(const std::string& source, std::string_view text, size_t offset, const std::string& what) {
    size_t line = 1;
    size_t column = 1;
    for (size_t k = 0; k < offset && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw XmlError(source + ": XML error at offset " + std::to_string(offset) + " (line " + std::to_string(line) +
                       ", column " + std::to_string(column) + "): " + what,
                   source, offset);
}

// Deepest element nesting, walked without recursion.
size_t depthOf(const pugi::xml_node& root) {
    size_t deepest = 0;
    // The document node is level 0 and text nodes count as a level, so a root element holding only
    // text gives 2.
    std::vector<std::pair<pugi::xml_node, size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (depth > deepest) deepest = depth;
        // One node past the limit settles the caller's check, so the result may then be less than
        // the true depth.
        if (depth > Xml::kMaxDepth) break;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            stack.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

} // namespace

pugi::xml_document PugiXml::parse(std::string_view text, const std::string& source) {
    text = withoutBom(text);
    if (text.size() > Xml::kMaxBytes) fail(source, text, Xml::kMaxBytes, "larger than " + std::to_string(Xml::kMaxBytes) + " bytes");
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) fail(source, text, static_cast<size_t>(result.offset), result.description());
    if (!doc.document_element()) fail(source, text, text.size(), "no root element");
    if (depthOf(doc) > Xml::kMaxDepth) fail(source, text, 0, "nested deeper than " + std::to_string(Xml::kMaxDepth));
    return doc;
}

pugi::xml_document PugiXml::parse(std::span<const uint8_t> bytes, const std::string& source) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

std::string PugiXml::serialize(const pugi::xml_node& node, bool raw) {
    std::ostringstream out;
    const unsigned flags = pugi::format_no_declaration | (raw ? pugi::format_raw : pugi::format_indent);
    node.print(out, "  ", flags, pugi::encoding_utf8);
    std::string text = out.str();
    // Indented output ends with a newline that is not part of the markup. Raw output gets none
    // added, so a newline there would be content.
    if (!raw && !text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string Xml::firstNodeValue(std::string_view text) {
    if (text.empty()) return {};
    pugi::xml_document doc;
    // Fragment mode admits text that has no root element, and parse_ws_pcdata keeps a text of
    // blanks only, which would otherwise yield no node. So "a &amp; b" gives "a & b", while "a <
    // b" fails to parse and comes back unchanged.
    const unsigned options = pugi::parse_fragment | pugi::parse_ws_pcdata | pugi::parse_escapes |
                             pugi::parse_cdata;
    if (!doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::string(text);
    const pugi::xml_node first = doc.first_child();
    if (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) return first.value();
    return {};
}

ObjectValue Xml::toObjectValue(const XmlElement& element) { return ObjectValue(element.serialize(true)); }

XmlDocument Xml::parseXmlValue(const ObjectValue& value, const std::string& source) {
    // Tested first because get_ref throws the JSON library's own exception on another type, which
    // a caller catching XmlError would miss.
    if (!value.is_string()) throw XmlError(source + ": XML value is not a text", source, 0);
    return XmlDocument::parse(value.get_ref<const std::string&>(), source);
}

} // namespace zarrow::platform
