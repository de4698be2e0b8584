#include "content/ContentDescriptor.h"
#include "content/ToolFiles.h"

#include "DynamicCache/FolderDescriptor.h"
#include "platform/core/Md5.h"

#include "platform/object/XmlElement.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace zarrow::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SELF_ENTRY = "<file name=\"descriptor.xml\" md5=\"";

// Lists every file below `dir` in the tree, files of a folder before its sub-folders, both in name order.
void addFolder(FolderDescriptor& descriptor, const fs::path& dir, const std::string& prefix, bool isRoot) {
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
        descriptor.addEntry(prefix + ContentDescriptor::FILE_NAME, "");
    }
    for (const fs::path& file : files) {
        descriptor.addEntry(prefix + file.filename().string(), platform::Md5::hex(zarrow::tools::readFile(file)));
    }
    for (const fs::path& folder : folders) {
        addFolder(descriptor, folder, prefix + folder.filename().string() + "/", false);
    }
}

} // namespace

std::string ContentDescriptor::build(const fs::path& root) {
    if (!fs::is_directory(root)) {
        throw std::runtime_error("Not a content folder: " + root.string());
    }
    fs::path named = fs::absolute(root).lexically_normal();
    if (named.filename().empty()) {
        named = named.parent_path(); // "v1.65/" names the folder v1.65
    }
    // The game's own model writes the tree, so the game reads exactly what is written here.
    platform::XmlDocument doc;
    doc.createRoot("folder").setAttribute("name", named.filename().string());
    FolderDescriptor descriptor(doc.root());
    // Paths as the game looks them up: the content and version folders first, which the tree leaves out.
    addFolder(descriptor, root, "content/" + named.filename().string() + "/", true);
    std::string text = descriptor.toXml() + "\n";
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
