#pragma once

#include "platform/object/ObjectValue.h"
#include "uiparser/LayoutDescriptor.h"

#include <string>
#include <string_view>

namespace zarrow {

// Compiles a layout source, JSON in the descriptor's own shape, into a descriptor. Entries of `atlases` and
// `particles` may be {"file": "relative/path.xml"}: the file's text is put in their place.
class LayoutWriter {
public:
    static platform::ObjectValue fromJson(std::string_view json, const std::string& baseDir,
                                          const std::string& source, LayoutDescriptor::Kind kind);
    // Reads a JSON source and writes the descriptor; the output's ending (.sym or .swfpck) fixes its kind.
    static void compileFile(const std::string& sourcePath, const std::string& outputPath);
    static LayoutDescriptor::Kind kindOf(const std::string& path);
};

} // namespace zarrow
