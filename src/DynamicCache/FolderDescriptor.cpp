#include "DynamicCache/FolderDescriptor.h"

#include "Constants.h"
#include "platform/object/Xml.h"

namespace zarrow {

FolderDescriptor::FolderDescriptor() {
    m_document.append_child("folder").append_attribute("name") = ("v" + Constants::VERSION).c_str();
}

FolderDescriptor::FolderDescriptor(const pugi::xml_node& root) { m_document.append_copy(root); }

FolderDescriptor::FolderDescriptor(const FolderDescriptor& other) { m_document.reset(other.m_document); }

FolderDescriptor& FolderDescriptor::operator=(const FolderDescriptor& other) {
    if (this != &other) m_document.reset(other.m_document);
    return *this;
}

FolderDescriptor FolderDescriptor::parse(std::string_view text, const std::string& source) {
    const pugi::xml_document document = platform::Xml::parse(text, source);
    return FolderDescriptor(document.document_element());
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
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, parts.size())));
    return parts;
}

FolderDescriptor::Walk FolderDescriptor::walk(const std::vector<std::string>& parts) const {
    pugi::xml_node node = descriptor();
    size_t consumed = 0;
    while (consumed < parts.size()) {
        const bool last = consumed + 1 == parts.size();
        const pugi::xml_node next =
            node.find_child_by_attribute(last ? "file" : "folder", "name", parts[consumed].c_str());
        if (!next) break;
        node = next;
        ++consumed;
    }
    return {node, consumed};
}

std::optional<std::string> FolderDescriptor::getMD5(std::string_view path) const {
    const std::vector<std::string> parts = pathParts(path);
    const Walk found = walk(parts);
    if (found.consumed < parts.size()) return std::nullopt;
    return std::string(found.node.attribute("md5").value());
}

void FolderDescriptor::addEntry(std::string_view path, const std::string& md5) {
    const std::vector<std::string> parts = pathParts(path);
    Walk found = walk(parts);
    for (size_t k = found.consumed; k < parts.size(); ++k) {
        found.node = found.node.append_child(k + 1 == parts.size() ? "file" : "folder");
        found.node.append_attribute("name") = parts[k].c_str();
    }
    pugi::xml_attribute attribute = found.node.attribute("md5");
    if (!attribute) attribute = found.node.append_attribute("md5");
    attribute = md5.c_str();
}

bool FolderDescriptor::removeEntry(std::string_view path) {
    const std::vector<std::string> parts = pathParts(path);
    const Walk found = walk(parts);
    if (parts.empty() || found.consumed < parts.size()) return false;
    return found.node.parent().remove_child(found.node);
}

std::string FolderDescriptor::toXml() const { return platform::Xml::serialize(descriptor()); }

} // namespace zarrow
