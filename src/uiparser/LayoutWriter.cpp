/*
 * Turns a JSON layout source into the bytes of a descriptor file. compileFile takes the kind from
 * the output's ending, then hands the source text to fromJson, which parses it, replaces file
 * entries by the text they name and validates the finished tree. Only after that is the result
 * encoded and written, so every fault of the source surfaces as an error before the output file is
 * touched.
 */
#include "uiparser/LayoutWriter.h"

#include "uiparser/LayoutError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zarrow {

using platform::ObjectValue;

namespace {

// Binary mode keeps the bytes as they are, line endings included. An empty file gives an empty
// string, which as a layout source then fails the JSON parse.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LayoutError("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Changes the descriptor in place. A missing key or one that is not an array is passed over here,
// as are entries that are already text; their form is left to the validation that follows.
void inlineFiles(ObjectValue& descriptor, const char* key, const std::filesystem::path& base,
                 const std::string& source) {
    auto it = descriptor.find(key);
    if (it == descriptor.end() || !it->is_array()) return;
    for (auto& entry : *it) {
        if (!entry.is_object()) continue;
        auto file = entry.find("file");
        if (file == entry.end() || !file->is_string())
            throw LayoutError(source + ": " + key + " entry without a text 'file'");
        // The path is normalised before the test, so "a/../b.xml" becomes "b.xml" and passes,
        // while "a/../../b.xml" becomes "../b.xml" and is refused.
        std::filesystem::path rel(file->get<std::string>());
        // Sources name files beside them; nothing outside the source's folder is read.
        if (rel.is_absolute() || rel.lexically_normal().string().starts_with(".."))
            throw LayoutError(source + ": " + key + " file '" + rel.string() + "' lies outside the source folder");
        // Overwriting the entry destroys the object that `file` points into; `rel` holds its own
        // copy of the name, so it stays usable.
        entry = readText(base / rel);
    }
}

} // namespace

// The match is exact and case-sensitive: "menu.sym" is a Symbol, "menu.SYM" falls through to Any.
LayoutDescriptor::Kind LayoutWriter::kindOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".sym") return LayoutDescriptor::Kind::Symbol;
    if (ext == ".swfpck") return LayoutDescriptor::Kind::Pack;
    return LayoutDescriptor::Kind::Any;
}

ObjectValue LayoutWriter::fromJson(std::string_view json, const std::string& baseDir, const std::string& source,
                                   LayoutDescriptor::Kind kind) {
    // The parse does not recurse, but the checks and the encoder after it do: a source nested deeper than a
    // descriptor may be (the decoder's limit) is refused while it is read.
    auto depthLimit = [&source](int depth, ObjectValue::parse_event_t event, ObjectValue&) {
        const bool opens =
            event == ObjectValue::parse_event_t::object_start || event == ObjectValue::parse_event_t::array_start;
        // The root container opens at depth 0, so with a limit of N exactly N nested containers
        // pass and the next one throws.
        if (opens && static_cast<size_t>(depth) >= platform::kMaxObjectDepth) {
            throw LayoutError(source + ": nested deeper than " + std::to_string(platform::kMaxObjectDepth));
        }
        return true;
    };
    // The last argument turns off the parser's own exceptions: a syntax error comes back as a
    // discarded value and is reported below as a LayoutError naming the source.
    ObjectValue descriptor = ObjectValue::parse(json, depthLimit, false);
    if (descriptor.is_discarded()) throw LayoutError(source + ": not valid JSON");
    if (descriptor.is_object()) {
        inlineFiles(descriptor, "atlases", baseDir, source);
        inlineFiles(descriptor, "particles", baseDir, source);
    }
    // Must follow the inlining, so that the check sees the tree as it will be encoded, with text
    // in place of the file entries.
    LayoutDescriptor::validate(descriptor, source, kind);
    return descriptor;
}

void LayoutWriter::compileFile(const std::string& sourcePath, const std::string& outputPath) {
    std::filesystem::path src(sourcePath);
    auto kind = kindOf(outputPath);
    if (kind == LayoutDescriptor::Kind::Any) throw LayoutError(outputPath + ": the output must end in .sym or .swfpck");
    ObjectValue descriptor = fromJson(readText(src), src.parent_path().string(), src.filename().string(), kind);
    auto bytes = platform::encodeObject(descriptor);
    // Opening truncates an existing output, which is why it waits until the bytes are ready.
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this test covers both the open and
    // the write.
    if (!out) throw LayoutError("cannot write " + outputPath);
}

} // namespace zarrow
