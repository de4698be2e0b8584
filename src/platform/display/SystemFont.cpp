/*
 * Renders glyphs of a system TrueType face with FreeType into bitmap fonts, kept in one cache by
 * pixel size and weight. get() finds or makes the entry, taking its metrics from the face, and
 * bakeMissing() then adds the characters of the text that this entry has not been asked for
 * before, each batch on a texture page of its own. Callers of the same size and weight share one
 * font object, which grows as later texts bring new characters. An entry whose font or page was
 * disposed is dropped and begun anew at the next get().
 */
#include "platform/display/SystemFont.h"
#include "platform/core/ResetRegistry.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_set>
#include <vector>

namespace zarrow::platform {

namespace {

const char* const REGULAR[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// Tried in order, so without the bold file bold text is drawn in the regular face.
const char* const BOLD[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

constexpr int32_t MAX_PAGE_WIDTH = 512;

struct Range {
    int32_t first, last;
};
// Inclusive ranges of code points. 233 lies in 160 to 383 and is baked; a line feed, 10, lies in
// none and is passed over.
const Range RANGES[] = {{32, 126}, {160, 383}, {8211, 8212}, {8216, 8222}, {8226, 8226}, {8230, 8230}, {8364, 8364}};

FT_Library library() {
    // Set up once, at the first call. A failure is remembered as null, and every Face is then
    // empty.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

bool covered(int32_t cp) {
    for (const Range& r : RANGES)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}

// The face at a pixel size; closed when it goes.
class Face {
public:
    Face(int32_t pixels, bool bold) {
        FT_Library lib = library();
        if (!lib) return;
        for (const char* path : bold ? std::vector<const char*>(std::begin(BOLD), std::end(BOLD))
                                     : std::vector<const char*>(std::begin(REGULAR), std::end(REGULAR))) {
            if (FT_New_Face(lib, path, 0, &m_face) == 0) break;
            m_face = nullptr;
        }
        // A width of 0 tells FreeType to use the same value as the height.
        if (m_face) FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(pixels));
    }
    ~Face() {
        if (m_face) FT_Done_Face(m_face);
    }
    // Two copies would both close the same FT_Face.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face operator->() const { return m_face; }
    explicit operator bool() const { return m_face != nullptr; }
    FT_Face get() const { return m_face; }

private:
    FT_Face m_face = nullptr;
};

// A baked size and weight: its font and every code point asked of it so far (baked, or missing from the face).
struct Baking {
    int32_t pixels = 0;
    bool bold = false;
    double ascender = 0;
    std::shared_ptr<BitmapFont> font;
    std::vector<std::shared_ptr<Texture>> pages;
    // Includes characters the face lacks, so they are not looked up again for each text.
    std::unordered_set<int32_t> asked;

    // One disposed page is enough: the font would still name glyphs whose texture is gone.
    bool gone() const {
        return font->disposed() || std::any_of(pages.begin(), pages.end(), [](const auto& p) { return p->disposed(); });
    }
};

std::map<std::pair<int32_t, bool>, Baking>& cache() {
    static std::map<std::pair<int32_t, bool>, Baking> fonts;
    return fonts;
}

struct Baked {
    int32_t cp;
    int32_t w, h, left, top;
    double advance;
    // A copy of the pixels, because FreeType reuses its glyph slot for the next character loaded.
    std::vector<uint8_t> coverage;
};

// Bakes the glyphs of `text` that the font does not hold yet onto a new page of their own, just large enough: a
// text shows only a few of the face's letters, and a sheet of all of them at a large size takes megabytes.
void bakeMissing(Baking& baking, std::string_view text) {
    std::vector<int32_t> missing;
    for (int32_t cp : decodeUtf8(text)) {
        // insert() reports whether the code point is new, which drops both repeats in this text
        // and characters of earlier ones: "anna" yields a and n once.
        if (covered(cp) && baking.asked.insert(cp).second) missing.push_back(cp);
    }
    if (missing.empty()) return;
    Face face(baking.pixels, baking.bold);
    if (!face) return;
    std::vector<Baked> glyphs;
    for (int32_t cp : missing) {
        if (FT_Get_Char_Index(face.get(), FT_ULong(cp)) == 0) continue;
        if (FT_Load_Char(face.get(), FT_ULong(cp), FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        // FreeType gives the advance in 64ths of a pixel, so 704 means 11 pixels.
        Baked b{cp, int32_t(g->bitmap.width), int32_t(g->bitmap.rows), g->bitmap_left, g->bitmap_top,
                double(g->advance.x) / 64.0, {}};
        b.coverage.resize(size_t(b.w) * b.h);
        for (int32_t y = 0; y < b.h; ++y) {
            // Rows in the slot lie pitch bytes apart, which can be more than the width; the copy
            // is packed tight.
            for (int32_t x = 0; x < b.w; ++x) b.coverage[size_t(y) * b.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        }
        glyphs.push_back(std::move(b));
    }
    if (glyphs.empty()) return;

    // Shelf packing into a page at most 512 wide, one pixel apart and one from the edges.
    int32_t rowWidth = 1;
    // The width if all glyphs stood on one shelf: three of width 10 need 1 + 3 * 11 = 34, and the
    // page is then 34 wide, not 512.
    for (const Baked& b : glyphs) rowWidth += b.w + 1;
    const int32_t sheetW = std::min(MAX_PAGE_WIDTH, rowWidth);
    int32_t x = 1, y = 1, shelf = 0, right = sheetW;
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const Baked& b : glyphs) {
        // x > 1 keeps a glyph wider than the page from opening shelf after shelf. It gets a shelf
        // to itself, and `right` widens the sheet: a width of 600 makes it 602.
        if (x + b.w + 1 > sheetW && x > 1) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        at.emplace_back(x, y);
        x += b.w + 1;
        right = std::max(right, x);
        shelf = std::max(shelf, b.h);
    }
    const int32_t sheetH = y + shelf + 1;
    if (sheetH > Bitmap::MAX_SIDE || right > Bitmap::MAX_SIDE) return;
    Bitmap sheet(right, sheetH);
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
    auto page = Texture::fromBitmap(std::move(sheet));
    baking.pages.push_back(page);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Baked& b = glyphs[i];
        // The vertical offset runs from the top of the line down to the glyph's top, while b.top
        // counts up from the baseline: with an ascender of 15 and a top of 11 it is 4.
        baking.font->addChar(b.cp, page, Rectangle(at[i].first, at[i].second, b.w, b.h), b.left,
                             baking.ascender - b.top, b.advance);
    }
}

} // namespace

std::shared_ptr<BitmapFont> SystemFont::get(double size, bool bold, std::string_view text) {
    // Rounding lets near sizes share an entry: 11.6 and 12.4 both use 12. Sizes beneath 1 or above
    // 256 are held at those limits.
    int32_t pixels = std::clamp(static_cast<int32_t>(std::lround(size)), 1, 256);
    auto key = std::make_pair(pixels, bold);
    auto& fonts = cache();
    auto it = fonts.find(key);
    if (it != fonts.end() && it->second.gone()) {
        fonts.erase(it);
        it = fonts.end();
    }
    if (it == fonts.end()) {
        Face face(pixels, bold);
        // Nothing is cached on failure, so the next call looks for the face files again.
        if (!face) return nullptr;
        Baking baking;
        baking.pixels = pixels;
        baking.bold = bold;
        baking.ascender = double(face->size->metrics.ascender) / 64.0;
        const double lineHeight = double(face->size->metrics.height) / 64.0;
        baking.font = std::make_shared<BitmapFont>("system", double(pixels), std::ceil(lineHeight), baking.ascender,
                                                   nullptr, true);
        it = fonts.emplace(key, std::move(baking)).first;
    }
    bakeMissing(it->second, text);
    return it->second.font;
}

void SystemFont::clear() {
    // Callers may still hold these fonts, so emptying the map alone would not release their
    // textures.
    for (auto& [key, baking] : cache()) baking.font->dispose();
    cache().clear();
}

namespace {
// Baked fonts outlive a test otherwise, and what one test baked would decide the pages of the next.
const bool registered = ResetRegistry::add("System fonts", [] { SystemFont::clear(); }, ResetRegistry::PLATFORM);
} // namespace

} // namespace zarrow::platform
