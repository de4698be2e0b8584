#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarrow::content {

// descriptor.xml of a content folder: a <folder name="v..."> tree with a <file name md5> entry (lowercase hex) for
// every file below it. The descriptor lists itself too; since a file cannot hold its own digest, its entry carries
// the MD5 of the descriptor's bytes as written with that one md5 value left empty.
class ContentDescriptor {
public:
    static constexpr const char* FILE_NAME = "descriptor.xml";

    // The descriptor text for the folder `root` (named after the folder, e.g. "v1.65"); an existing descriptor.xml
    // in it is replaced, never listed as it was.
    static std::string build(const std::filesystem::path& root);
    // Builds and writes root/descriptor.xml.
    static void write(const std::filesystem::path& root);
    // The digest the descriptor's own entry must carry, from the descriptor's text (whatever value it holds now).
    static std::string selfDigest(std::string_view descriptorText);
};

} // namespace zarrow::content
