/*
 * Keeps a tree of file checksums in an XML document and finds entries by descending one path part
 * at a time. Lookup, insertion and removal share that descent, which reports the deepest element
 * reached and how many parts matched. Lookup and removal need a full match, while insertion builds
 * the remainder from where the descent stopped. Copying goes through serialized text, so each
 * descriptor owns its document.
 */
#include "DynamicCache/FolderDescriptor.h"

#include "Constants.h"
#include "platform/object/Xml.h"

namespace zarrow {

namespace {
// A deep copy of the element as a document of its own.
platform::XmlDocument copyOf(const platform::XmlElement& root) {
    // An empty element gives an empty document; parse relies on this to start without a root.
    if (!root) return {};
    return platform::XmlDocument::parse(root.serialize(true), "descriptor copy");
}
} // namespace

FolderDescriptor::FolderDescriptor() {
    m_document.createRoot("folder").setAttribute("name", "v" + Constants::VERSION);
}

FolderDescriptor::FolderDescriptor(const platform::XmlElement& root) : m_document(copyOf(root)) {}

FolderDescriptor::FolderDescriptor(const FolderDescriptor& other) : m_document(copyOf(other.descriptor())) {}

FolderDescriptor& FolderDescriptor::operator=(const FolderDescriptor& other) {
    if (this != &other) m_document = copyOf(other.descriptor());
    return *this;
}

FolderDescriptor FolderDescriptor::parse(std::string_view text, const std::string& source) {
    FolderDescriptor descriptor(platform::XmlElement{});
    descriptor.m_document = platform::XmlDocument::parse(text, source);
    return descriptor;
}

std::vector<std::string> FolderDescriptor::pathParts(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = path.find_first_of("/\\", start);
        parts.emplace_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // "content/v1.65/a/b.xml" leaves "a" and "b.xml". The count is capped at the list's size, so a
    // path of one part leaves an empty list.
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, parts.size())));
    return parts;
}

FolderDescriptor::Walk FolderDescriptor::walk(const std::vector<std::string>& parts) const {
    platform::XmlElement node = descriptor();
    size_t consumed = 0;
    while (consumed < parts.size()) {
        const bool last = consumed + 1 == parts.size();
        const platform::XmlElement next = node.findChild(last ? "file" : "folder", "name", parts[consumed]);
        if (!next) break;
        node = next;
        ++consumed;
    }
    // For the parts "a", "b", "c.xml" in a tree that has only folder "a", this is the element of
    // "a" and 1.
    return {node, consumed};
}

std::optional<std::string> FolderDescriptor::getMD5(std::string_view path) const {
    const std::vector<std::string> parts = pathParts(path);
    const Walk found = walk(parts);
    if (found.consumed < parts.size()) return std::nullopt;
    return found.node.attribute("md5");
}

void FolderDescriptor::addEntry(std::string_view path, const std::string& md5) {
    const std::vector<std::string> parts = pathParts(path);
    Walk found = walk(parts);
    // Continuing that case, folder "b" and then file "c.xml" are appended. When the entry exists
    // the loop does not run and only its checksum is replaced.
    for (size_t k = found.consumed; k < parts.size(); ++k) {
        found.node = found.node.appendChild(k + 1 == parts.size() ? "file" : "folder");
        found.node.setAttribute("name", parts[k]);
    }
    found.node.setAttribute("md5", md5);
}

bool FolderDescriptor::removeEntry(std::string_view path) {
    const std::vector<std::string> parts = pathParts(path);
    const Walk found = walk(parts);
    // An empty part list counts as fully matched and would leave the root as the element to
    // remove, so it is refused separately.
    if (parts.empty() || found.consumed < parts.size()) return false;
    return found.node.parent().removeChild(found.node);
}

std::string FolderDescriptor::toXml() const { return descriptor().serialize(); }

} // namespace zarrow
