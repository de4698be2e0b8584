#pragma once

#include "platform/object/ObjectValue.h"
#include "platform/object/XmlElement.h"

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

// XML read from content, caches and servers (XmlDocument::parse reads it). The reader never fetches external
// entities or expands entities declared in a DTD; a document type declaration is skipped, not processed. Only the
// predefined entities and character references are decoded.
class Xml {
public:
    static constexpr size_t kMaxBytes = 64u * 1024 * 1024;
    static constexpr size_t kMaxDepth = 256;

    // Reads `text` as the content of a document and gives the value of its first node: a text without markup comes
    // back with its entities and character references decoded. Gives "" when the first node is an element or the
    // text is empty, and the text unchanged when it is not well-formed.
    static std::string firstNodeValue(std::string_view text);

    // XML values inside object values are kept as their XML text (see ObjectValue.h).
    static ObjectValue toObjectValue(const XmlElement& element);
    // Throws XmlError when the value is not a text or not well-formed XML.
    static XmlDocument parseXmlValue(const ObjectValue& value, const std::string& source);
};

} // namespace zarrow::platform
