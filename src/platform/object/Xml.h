#pragma once

#include "platform/object/ObjectValue.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zarrow::platform {

// Malformed or oversized XML; the message names the source and the byte offset of the fault.
class XmlError : public std::runtime_error {
public:
    XmlError(const std::string& message, std::string source, size_t offset)
        : std::runtime_error(message), m_source(std::move(source)), m_offset(offset) {}
    const std::string& source() const { return m_source; }
    size_t offset() const { return m_offset; }

private:
    std::string m_source;
    size_t m_offset;
};

// XML read from content, caches and servers. pugixml never fetches external entities or expands entities declared
// in a DTD; a document type declaration is skipped, not processed. Only the predefined entities and character
// references are decoded.
class Xml {
public:
    static constexpr size_t kMaxBytes = 64u * 1024 * 1024;
    static constexpr size_t kMaxDepth = 256;

    // UTF-8 with or without a byte-order mark. Throws XmlError naming `source`.
    static pugi::xml_document parse(std::string_view text, const std::string& source);
    static pugi::xml_document parse(std::span<const uint8_t> bytes, const std::string& source);

    // The node's markup without an XML declaration; indented by two blanks per level unless `raw`.
    static std::string serialize(const pugi::xml_node& node, bool raw = false);

    // Reads `text` as the content of a document and gives the value of its first node: a text without markup comes
    // back with its entities and character references decoded. Gives "" when the first node is an element or the
    // text is empty, and the text unchanged when it is not well-formed.
    static std::string firstNodeValue(std::string_view text);

    // XML values inside object values are kept as their XML text (see ObjectValue.h).
    static ObjectValue toObjectValue(const pugi::xml_node& node);
    // Throws XmlError when the value is not a text or not well-formed XML.
    static pugi::xml_document parseXmlValue(const ObjectValue& value, const std::string& source);
};

} // namespace zarrow::platform
