/*
 * Implements the element views as bare pointers to pugixml's node records, which nodeOf and
 * handleOf convert so that the public header needs no parser type. Reads of an empty view give a
 * fallback or another empty view; appendChild, setAttribute and setText throw on one, while the
 * two remove methods do nothing. The nodes belong to the pugixml document inside
 * XmlDocument::Impl, so views own nothing. Names pass a NUL check before they reach pugixml, which
 * takes zero-terminated strings.
 */
#include "platform/object/XmlElement.h"

#include "platform/object/PugiXml.h"
#include "platform/object/Xml.h"

#include <sstream>
#include <stdexcept>

namespace zarrow::platform {

namespace {

pugi::xml_node nodeOf(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

void* handleOf(const pugi::xml_node& node) { return node ? node.internal_object() : nullptr; }

// XML holds no NUL byte: a name or text with one is refused where it would be written, and matches nothing where it
// is looked up (the parser would read it only up to the NUL, and so find or change another attribute).
bool holdsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The returned copy also supplies the terminating zero that a string_view need not have; `where`
// names the calling method in the message.
std::string written(std::string_view text, const char* where) {
    if (holdsNul(text)) throw std::invalid_argument(std::string(where) + ": XML cannot hold a NUL byte");
    return std::string(text);
}

// A null attribute stands for an empty element, a missing name and a name with a NUL alike, and
// pugixml's as_... conversions answer it with the fallback.
pugi::xml_attribute attributeOf(void* node, std::string_view name) {
    if (!node || holdsNul(name)) return {};
    return nodeOf(node).attribute(std::string(name).c_str());
}

// The search includes the node passed in, so callers start it at the first child or the next
// sibling. Text nodes are stepped over, and an empty name accepts the first element.
pugi::xml_node firstElement(pugi::xml_node node, std::string_view name) {
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && (name.empty() || name == node.name())) return node;
    }
    return {};
}

} // namespace

std::string_view XmlElement::name() const { return m_node ? nodeOf(m_node).name() : ""; }

std::string XmlElement::text() const { return m_node ? nodeOf(m_node).text().get() : ""; }

std::string XmlElement::childText(std::string_view child) const { return this->child(child).text(); }

bool XmlElement::hasAttribute(std::string_view name) const { return findAttribute(name).has_value(); }

std::optional<std::string_view> XmlElement::findAttribute(std::string_view name) const {
    const pugi::xml_attribute a = attributeOf(m_node, name);
    if (!a) return std::nullopt;
    // The view points into the document's storage, so copy it before changing or removing this
    // attribute.
    return std::string_view(a.value());
}

std::string XmlElement::attribute(std::string_view name, std::string_view fallback) const {
    return std::string(findAttribute(name).value_or(fallback));
}

int32_t XmlElement::attributeInt(std::string_view name, int32_t fallback) const {
    return attributeOf(m_node, name).as_int(fallback);
}

uint32_t XmlElement::attributeUint(std::string_view name, uint32_t fallback) const {
    return attributeOf(m_node, name).as_uint(fallback);
}

double XmlElement::attributeNumber(std::string_view name, double fallback) const {
    return attributeOf(m_node, name).as_double(fallback);
}

bool XmlElement::attributeBool(std::string_view name, bool fallback) const {
    // The fallback serves a missing attribute only: "no" gives false even when the fallback is
    // true.
    return attributeOf(m_node, name).as_bool(fallback);
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    if (!m_node) return all;
    for (const pugi::xml_attribute& a : nodeOf(m_node).attributes()) all.emplace_back(a.name(), a.value());
    return all;
}

XmlElement XmlElement::child(std::string_view name) const {
    if (!m_node) return {};
    return XmlElement(handleOf(firstElement(nodeOf(m_node).first_child(), name)));
}

XmlElement XmlElement::nextSibling(std::string_view name) const {
    if (!m_node) return {};
    return XmlElement(handleOf(firstElement(nodeOf(m_node).next_sibling(), name)));
}

XmlElement XmlElement::parent() const {
    if (!m_node) return {};
    // The root element's parent is the document node, which is not an element, so a climb through
    // parent() ends with an empty view.
    const pugi::xml_node p = nodeOf(m_node).parent();
    return XmlElement(p.type() == pugi::node_element ? handleOf(p) : nullptr);
}

// The views are gathered before the caller sees them, so it can remove children while going
// through the result; a nextSibling loop would have to step on before each removal.
std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> all;
    for (XmlElement c = child(name); c; c = c.nextSibling(name)) all.push_back(c);
    return all;
}

XmlElement XmlElement::findChild(std::string_view name, std::string_view attribute, std::string_view value) const {
    for (XmlElement c = child(name); c; c = c.nextSibling(name)) {
        // A missing attribute is nullopt and never equals `value`, not even an empty one; an
        // attribute present with an empty value does match an empty `value`.
        if (c.findAttribute(attribute) == value) return c;
    }
    return {};
}

XmlElement XmlElement::appendChild(std::string_view name) {
    if (!m_node) throw std::logic_error("XmlElement::appendChild on an empty element");
    return XmlElement(handleOf(nodeOf(m_node).append_child(written(name, "XmlElement::appendChild").c_str())));
}

void XmlElement::setAttribute(std::string_view name, std::string_view value) {
    if (!m_node) throw std::logic_error("XmlElement::setAttribute on an empty element");
    // Both texts are checked before the node is touched, so a refused value does not leave a new,
    // empty attribute behind.
    const std::string attribute = written(name, "XmlElement::setAttribute");
    const std::string text = written(value, "XmlElement::setAttribute");
    pugi::xml_node node = nodeOf(m_node);
    pugi::xml_attribute a = node.attribute(attribute.c_str());
    if (!a) a = node.append_attribute(attribute.c_str());
    a.set_value(text.c_str());
}

void XmlElement::removeAttribute(std::string_view name) {
    if (const pugi::xml_attribute a = attributeOf(m_node, name)) nodeOf(m_node).remove_attribute(a);
}

void XmlElement::setText(std::string_view text) {
    if (!m_node) throw std::logic_error("XmlElement::setText on an empty element");
    // Only the first text or CDATA child is replaced; child elements and later texts stay. With no
    // such child, a text node is appended after the existing children.
    nodeOf(m_node).text().set(written(text, "XmlElement::setText").c_str());
}

bool XmlElement::removeChild(const XmlElement& child) {
    if (!m_node || !child.m_node) return false;
    // Gives false when `child` is not a direct child of this element. After a removal, views of
    // the child and its descendants must not be used.
    return nodeOf(m_node).remove_child(nodeOf(child.m_node));
}

std::string XmlElement::serialize(bool raw) const { return m_node ? PugiXml::serialize(nodeOf(m_node), raw) : ""; }

struct XmlDocument::Impl {
    pugi::xml_document document;
};

XmlDocument::XmlDocument() : m_impl(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
// A move hands over the Impl pointer and leaves the pugixml document where it is, so existing
// views stay valid and now depend on the new owner.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::parse(std::string_view text, const std::string& source) {
    XmlDocument doc;
    doc.m_impl->document = PugiXml::parse(text, source);
    return doc;
}

XmlDocument XmlDocument::parse(std::span<const uint8_t> bytes, const std::string& source) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

XmlElement XmlDocument::root() const {
    // A moved-from document has no Impl.
    if (!m_impl) return {};
    return XmlElement(handleOf(m_impl->document.document_element()));
}

XmlElement XmlDocument::createRoot(std::string_view name) {
    if (root()) throw std::logic_error("XmlDocument::createRoot: the document has a root element");
    return XmlElement(handleOf(m_impl->document.append_child(written(name, "XmlDocument::createRoot").c_str())));
}

std::string XmlDocument::serialize(bool declaration, bool raw) const {
    std::ostringstream out;
    unsigned flags = raw ? pugi::format_raw : pugi::format_indent;
    // The parse options keep no declaration from the input, so the one written here is pugixml's
    // own. Indented output keeps its final newline, unlike XmlElement::serialize.
    if (!declaration) flags |= pugi::format_no_declaration;
    m_impl->document.save(out, "  ", flags, pugi::encoding_utf8);
    return out.str();
}

} // namespace zarrow::platform
