#pragma once

#include "content/AtlasPages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::content {

// One bitmap font to bake: a face name (the name it is registered under, with "_" and the size), the font file, the
// pixel size, the characters, and an optional dark outline (the glyphs themselves are white, so a text colour tints
// them and leaves the outline dark).
struct FontSpec {
    std::string face;
    std::string file;
    int32_t size = 0;
    int32_t outline = 0;
    std::vector<uint32_t> chars;
};

// Several fonts sharing one page, written as BMFont XML (one <font> per face) over one PNG.
struct FontPack {
    std::string xmlFile;
    std::string imageFile;
    std::vector<FontSpec> fonts;
};

class FontBaker {
public:
    // The character sets a manifest can name: "latin" (printable ASCII, Latin-1, Latin Extended-A and common
    // punctuation), "digits" (what scores need), or the literal characters after "text:".
    static std::vector<uint32_t> charset(const std::string& name);

    // Bakes the pack into `outDir`. A single font is written with <font> as the root, several under <fonts>.
    // Throws std::runtime_error when a font cannot be read or the glyphs need more than one 2048 page.
    static void bake(const FontPack& pack, const std::string& outDir);
};

} // namespace zarrow::content
