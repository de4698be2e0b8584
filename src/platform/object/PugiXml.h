#pragma once

// For the platform layer's own sources only: the parser's documents behind our XML view. Nothing outside
// src/platform includes this header.

#include "platform/object/XmlElement.h"

#include <pugixml.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarrow::platform {

class PugiXml {
public:
    // UTF-8 with or without a byte-order mark, within Xml's limits. Throws XmlError naming `source`.
    static pugi::xml_document parse(std::string_view text, const std::string& source);
    static pugi::xml_document parse(std::span<const uint8_t> bytes, const std::string& source);
    // The node's markup without an XML declaration; indented by two blanks per level unless `raw`.
    static std::string serialize(const pugi::xml_node& node, bool raw = false);

    static pugi::xml_node node(const XmlElement& element) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element.m_node));
    }
    static XmlElement element(const pugi::xml_node& node) {
        return XmlElement(node.type() == pugi::node_element ? node.internal_object() : nullptr);
    }
};

} // namespace zarrow::platform
