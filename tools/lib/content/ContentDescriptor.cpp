#include "content/ContentDescriptor.h"

#include "platform/core/Md5.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zarrow::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SELF_ENTRY = "<file name=\"descriptor.xml\" md5=\"";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void addFolder(pugi::xml_node node, const fs::path& dir, bool isRoot) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file()) {
            if (isRoot && entry.path().filename() == ContentDescriptor::FILE_NAME) {
                continue;
            }
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    if (isRoot) {
        // Listed first, with the value filled in once the rest of the text is known.
        pugi::xml_node self = node.append_child("file");
        self.append_attribute("name") = ContentDescriptor::FILE_NAME;
        self.append_attribute("md5") = "";
    }
    for (const fs::path& file : files) {
        pugi::xml_node child = node.append_child("file");
        child.append_attribute("name") = file.filename().string().c_str();
        child.append_attribute("md5") = platform::Md5::hex(readFile(file)).c_str();
    }
    for (const fs::path& folder : folders) {
        pugi::xml_node child = node.append_child("folder");
        child.append_attribute("name") = folder.filename().string().c_str();
        addFolder(child, folder, false);
    }
}

} // namespace

std::string ContentDescriptor::build(const fs::path& root) {
    if (!fs::is_directory(root)) {
        throw std::runtime_error("Not a content folder: " + root.string());
    }
    pugi::xml_document doc;
    pugi::xml_node top = doc.append_child("folder");
    fs::path named = fs::absolute(root).lexically_normal();
    if (named.filename().empty()) {
        named = named.parent_path(); // "v1.65/" names the folder v1.65
    }
    top.append_attribute("name") = named.filename().string().c_str();
    addFolder(top, root, true);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string text = out.str();
    const size_t at = text.find(SELF_ENTRY);
    text.insert(at + SELF_ENTRY.size(), selfDigest(text));
    return text;
}

void ContentDescriptor::write(const fs::path& root) {
    const std::string text = build(root);
    const fs::path target = root / FILE_NAME;
    const fs::path temp = root / (std::string(FILE_NAME) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            throw std::runtime_error("Cannot write " + temp.string());
        }
    }
    fs::rename(temp, target);
}

std::string ContentDescriptor::selfDigest(std::string_view descriptorText) {
    std::string text(descriptorText);
    const size_t at = text.find(SELF_ENTRY);
    if (at == std::string::npos) {
        throw std::runtime_error("The descriptor does not list itself");
    }
    const size_t valueStart = at + SELF_ENTRY.size();
    const size_t valueEnd = text.find('"', valueStart);
    if (valueEnd == std::string::npos) {
        throw std::runtime_error("The descriptor's own entry is cut short");
    }
    text.erase(valueStart, valueEnd - valueStart);
    return platform::Md5::hex(text);
}

} // namespace zarrow::content
