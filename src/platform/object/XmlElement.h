#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

class XmlDocument;

// A view of one element of an XmlDocument: what the game reads from (and the content cache writes to) XML without
// seeing the parser. A view is valid while its document lives; a default-made or missing element is empty, and every
// read of an empty element gives the fallback, so lookups chain without checks.
class XmlElement {
public:
    XmlElement() = default;

    bool empty() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlElement& other) const { return m_node == other.m_node; }

    std::string_view name() const;

    // The element's own text (its first text or CDATA child), "" when it has none.
    std::string text() const;
    // The text of the first child element called `child`, "" when there is none.
    std::string childText(std::string_view child) const;

    bool hasAttribute(std::string_view name) const;
    std::optional<std::string_view> findAttribute(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    // Numbers as the runtime reads them: leading blanks and a sign allowed, trailing junk ignored; the fallback when
    // the attribute is missing or holds no number. Integers out of range clamp to the type's limits.
    int32_t attributeInt(std::string_view name, int32_t fallback = 0) const;
    uint32_t attributeUint(std::string_view name, uint32_t fallback = 0) const;
    double attributeNumber(std::string_view name, double fallback = 0.0) const;
    // "true", "1", "yes" (any case, first letter decides as the runtime does: t, T, 1, y, Y).
    bool attributeBool(std::string_view name, bool fallback = false) const;
    // Every attribute in document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // The first child element, or the first called `name`.
    XmlElement child(std::string_view name = {}) const;
    // The next sibling element, or the next called `name`.
    XmlElement nextSibling(std::string_view name = {}) const;
    XmlElement parent() const;
    // The child elements in document order, or those called `name`.
    std::vector<XmlElement> children(std::string_view name = {}) const;
    // The first child element called `name` whose attribute `attribute` equals `value`.
    XmlElement findChild(std::string_view name, std::string_view attribute, std::string_view value) const;

    // Editing (the document must be one the caller owns). XML holds no NUL byte: a name or text with one throws
    // std::invalid_argument here, and matches nothing in the lookups above.
    XmlElement appendChild(std::string_view name);
    void setAttribute(std::string_view name, std::string_view value);
    void removeAttribute(std::string_view name);
    void setText(std::string_view text);
    bool removeChild(const XmlElement& child);

    // The element's markup without an XML declaration; indented by two blanks per level unless `raw`.
    std::string serialize(bool raw = false) const;

private:
    friend class XmlDocument;
    friend class PugiXml;
    explicit XmlElement(void* node) : m_node(node) {}
    void* m_node = nullptr; // the parser's node record
};

// An owned XML document. Parsing goes through Xml's limits (size, depth, no DTD, no external entities) and throws
// XmlError naming the source and the offset of the fault.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    static XmlDocument parse(std::string_view text, const std::string& source);
    static XmlDocument parse(std::span<const uint8_t> bytes, const std::string& source);

    // The root element; empty for a new document.
    XmlElement root() const;
    // Makes the root element of a new document (throws std::logic_error when it has one).
    XmlElement createRoot(std::string_view name);
    // With an XML declaration when `declaration`; indented unless `raw`.
    std::string serialize(bool declaration = true, bool raw = false) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zarrow::platform
