#include "platform/display/SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace zarrow::platform {

namespace {

const char* const REGULAR[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* const BOLD[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

struct Range {
    int32_t first, last;
};
const Range RANGES[] = {{32, 126}, {160, 383}, {8211, 8212}, {8216, 8222}, {8226, 8226}, {8230, 8230}, {8364, 8364}};

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

std::map<std::pair<int32_t, bool>, std::shared_ptr<BitmapFont>>& cache() {
    static std::map<std::pair<int32_t, bool>, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

struct Baked {
    int32_t cp;
    int32_t w, h, left, top;
    double advance;
    std::vector<uint8_t> coverage;
};

std::shared_ptr<BitmapFont> bake(int32_t pixels, bool bold) {
    FT_Library lib = library();
    if (!lib) return nullptr;
    FT_Face face = nullptr;
    std::vector<const char*> paths = bold ? std::vector<const char*>(std::begin(BOLD), std::end(BOLD))
                                          : std::vector<const char*>(std::begin(REGULAR), std::end(REGULAR));
    for (const char* path : paths) {
        if (FT_New_Face(lib, path, 0, &face) == 0) break;
        face = nullptr;
    }
    if (!face) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    std::vector<Baked> glyphs;
    for (const Range& r : RANGES) {
        for (int32_t cp = r.first; cp <= r.last; ++cp) {
            if (FT_Get_Char_Index(face, FT_ULong(cp)) == 0) continue;
            if (FT_Load_Char(face, FT_ULong(cp), FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = face->glyph;
            Baked b{cp, int32_t(g->bitmap.width), int32_t(g->bitmap.rows), g->bitmap_left, g->bitmap_top,
                    double(g->advance.x) / 64.0, {}};
            b.coverage.resize(size_t(b.w) * b.h);
            for (int32_t y = 0; y < b.h; ++y) {
                for (int32_t x = 0; x < b.w; ++x) b.coverage[size_t(y) * b.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
            }
            glyphs.push_back(std::move(b));
        }
    }
    double ascender = double(face->size->metrics.ascender) / 64.0;
    double lineHeight = double(face->size->metrics.height) / 64.0;
    FT_Done_Face(face);

    // Shelf packing into a 512-wide sheet, one pixel apart.
    const int32_t sheetW = 512;
    int32_t x = 1, y = 1, shelf = 0;
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const Baked& b : glyphs) {
        if (x + b.w + 1 > sheetW) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        at.emplace_back(x, y);
        x += b.w + 1;
        shelf = std::max(shelf, b.h);
    }
    // As tall as the glyphs need: a sheet rounded up to a power of two leaves up to half of it empty.
    const int32_t sheetH = y + shelf + 1;
    if (sheetH > Bitmap::MAX_SIDE) return nullptr;
    Bitmap sheet(sheetW, sheetH);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Baked& b = glyphs[i];
        for (int32_t gy = 0; gy < b.h; ++gy) {
            uint32_t* row = sheet.row(at[i].second + gy) + at[i].first;
            for (int32_t gx = 0; gx < b.w; ++gx) {
                uint32_t a = b.coverage[size_t(gy) * b.w + gx];
                row[gx] = Bitmap::pack(a, a, a, a); // white, premultiplied
            }
        }
    }
    auto texture = Texture::fromBitmap(std::move(sheet));
    auto font = std::make_shared<BitmapFont>("system", double(pixels), std::ceil(lineHeight), ascender, texture, true);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Baked& b = glyphs[i];
        font->addChar(b.cp, Rectangle(at[i].first, at[i].second, b.w, b.h), b.left, ascender - b.top, b.advance);
    }
    return font;
}

} // namespace

std::shared_ptr<BitmapFont> SystemFont::get(double size, bool bold) {
    int32_t pixels = std::clamp(static_cast<int32_t>(std::lround(size)), 1, 256);
    auto key = std::make_pair(pixels, bold);
    auto& fonts = cache();
    auto it = fonts.find(key);
    if (it != fonts.end() && it->second && !it->second->texture()->disposed()) return it->second;
    auto font = bake(pixels, bold);
    fonts[key] = font;
    return font;
}

void SystemFont::clear() {
    for (auto& [key, font] : cache()) {
        if (font) font->dispose();
    }
    cache().clear();
}

} // namespace zarrow::platform
