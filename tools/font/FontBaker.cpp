/*
 * Draws font characters through FreeType as white glyph pictures with an optional dark outline,
 * packs those of a whole pack onto one page, and writes BMFont XML and a PNG. Each font is drawn
 * before the packing, and the XML comes after it, because the character rectangles are read from
 * the packed page. Glyphs and page regions find each other only by a name made from the font's
 * position in the pack and the code point, so both passes must number the fonts alike. Problems
 * found here are thrown as std::runtime_error, and the output is touched only once the glyphs are
 * known to fit one page.
 */
#include "FontBaker.h"

#include "platform/display/PngCodec.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace zarrow::content {

using platform::Bitmap;

namespace {

// Used both for the packing and for the spacing reported in the XML, so the two agree.
constexpr int32_t PADDING = 2;
// Red, green and blue from the high byte down, as the shifts in glyphImage() read it.
constexpr uint32_t OUTLINE_RGB = 0x2a1a3a;

struct Glyph {
    uint32_t code = 0;
    Bitmap image; // empty for blank glyphs
    int32_t xoffset = 0;
    // Counted downward from the top of the line to the top of the image, outline included.
    int32_t yoffset = 0;
    int32_t xadvance = 0;
};

struct BakedFont {
    // Borrowed from the FontPack, which must outlive this object.
    const FontSpec* wanted;
    int32_t lineHeight = 0;
    int32_t base = 0;
    std::vector<Glyph> glyphs;
    // First code point, second code point, and the change of advance between them in pixels.
    std::vector<std::tuple<uint32_t, uint32_t, int32_t>> kernings;
};

// Appends the code points to `out` and returns an empty string, or an error text if the last
// sequence is cut short. Code points read before the error stay in `out`.
std::string utf8Decode(const std::string& s, std::vector<uint32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        uint32_t cp;
        int len;
        // The lead byte gives the length and the top bits. For C3 A9, C3 means two bytes and
        // leaves 3; then (3 << 6) | 0x29 is 0xE9.
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; len = 3; }
        else { cp = c & 0x07; len = 4; }
        // Keeps the loop below from reading past the end of the string.
        if (i + len > s.size()) {
            return "cut-short UTF-8";
        }
        for (int k = 1; k < len; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return "";
}

// Coverage (0..255 per pixel, w x h) turned into white glyph pixels over an optional dark outline `r` wide.
Bitmap glyphImage(const std::vector<uint8_t>& cover, int32_t w, int32_t h, int32_t r) {
    // The picture grows by r on all four sides, so the outline has room around the glyph.
    const int32_t W = w + 2 * r, H = h + 2 * r;
    Bitmap out(W, H, 0);
    // Takes coordinates of the enlarged picture and gives 0 outside the glyph, so the disc below
    // may reach over any edge.
    auto at = [&](int32_t x, int32_t y) -> double {
        x -= r;
        y -= r;
        if (x < 0 || y < 0 || x >= w || y >= h) {
            return 0;
        }
        return cover[static_cast<size_t>(y) * w + x] / 255.0;
    };
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const double fill = at(x, y);
            double edge = 0;
            if (r > 0) {
                // The outline: the coverage spread over a disc of radius r, softened at its rim.
                for (int32_t dy = -r; dy <= r; ++dy) {
                    for (int32_t dx = -r; dx <= r; ++dx) {
                        const double d = std::hypot(dx, dy);
                        if (d <= r + 0.5) {
                            // The weight is 1 up to r - 0.5 and falls to 0 at r + 0.5; with r = 3,
                            // a pixel 3 away counts half. Taking the maximum instead of a sum
                            // keeps edge within 0 to 1.
                            edge = std::max(edge, at(x + dx, y + dy) * std::clamp(r + 0.5 - d, 0.0, 1.0));
                        }
                    }
                }
            }
            // White over the outline colour.
            const double a = fill + edge * (1 - fill);
            // The bitmap starts out transparent, so nothing needs writing here, and the division
            // by a below never sees zero.
            if (a <= 0) {
                continue;
            }
            // The share of the visible colour that is white. With fill 0.5 over a full edge, a is
            // 1 and white is 0.5; without an outline, a equals fill and white is 1.
            const double white = fill / a;
            auto ch = [&](int shift) {
                const double base = ((OUTLINE_RGB >> shift) & 0xFF) / 255.0;
                // Multiplying by a stores the colour premultiplied by its alpha.
                return static_cast<uint32_t>(std::lround((base + (1 - base) * white) * a * 255));
            };
            out.row(y)[x] = Bitmap::pack(ch(16), ch(8), ch(0), static_cast<uint32_t>(std::lround(a * 255)));
        }
    }
    return out;
}

BakedFont bakeFont(FT_Library library, const FontSpec& wanted) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, wanted.file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot read font file " + wanted.file);
    }
    // Closes the face on every way out, including the throws below.
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> owner(face, FT_Done_Face);
    // A width of 0 tells FreeType to use the same value as the height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(wanted.size)) != 0) {
        throw std::runtime_error("Cannot size font " + wanted.file);
    }
    BakedFont baked;
    baked.wanted = &wanted;
    // FreeType metrics are in 64ths of a pixel; adding 63 before the shift rounds up, so 1290
    // (20.2 pixels) becomes 21. The outline adds to the line both above and below.
    baked.lineHeight = static_cast<int32_t>((face->size->metrics.height + 63) >> 6) + 2 * wanted.outline;
    // Only the outline above the letters moves the baseline down, so it's added once.
    baked.base = static_cast<int32_t>((face->size->metrics.ascender + 63) >> 6) + wanted.outline;
    for (uint32_t code : wanted.chars) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) {
            continue; // the font has no such glyph: the character is left out
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
            throw std::runtime_error("Cannot draw character " + std::to_string(code) + " of " + wanted.file);
        }
        // The slot belongs to the face and is overwritten by the next FT_Load_Glyph, so everything
        // needed is copied out within this pass.
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph g;
        g.code = code;
        // The whole-pixel advance is widened by one outline width to make room between neighbours.
        g.xadvance = static_cast<int32_t>(slot->advance.x >> 6) + wanted.outline;
        // Characters such as the space have no pixels; they keep their advance and an empty image.
        if (bm.width > 0 && bm.rows > 0) {
            std::vector<uint8_t> cover(static_cast<size_t>(bm.width) * bm.rows);
            for (unsigned y = 0; y < bm.rows; ++y) {
                // Source rows are pitch bytes apart, which can be more than the width, so they are
                // copied one by one into a tight array.
                std::copy(bm.buffer + y * bm.pitch, bm.buffer + y * bm.pitch + bm.width, cover.begin() + y * bm.width);
            }
            g.image = glyphImage(cover, int32_t(bm.width), int32_t(bm.rows), wanted.outline);
            g.xoffset = slot->bitmap_left;
            // With base 23, outline 3 and bitmap_top 15 this gives 5. The image's own 3 outline
            // rows put the letter's top at 8, which is 15 above the baseline.
            g.yoffset = baked.base - wanted.outline - slot->bitmap_top;
        }
        baked.glyphs.push_back(std::move(g));
    }
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : baked.glyphs) {
            // Tries every ordered pair, a glyph with itself included, so the work grows with the
            // square of the glyph count. Only pairs that move by at least a whole pixel after the
            // shift are kept.
            for (const Glyph& b : baked.glyphs) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code),
                                   FT_KERNING_DEFAULT, &k) == 0 &&
                    (k.x >> 6) != 0) {
                    baked.kernings.emplace_back(a.code, b.code, static_cast<int32_t>(k.x >> 6));
                }
            }
        }
    }
    return baked;
}

// Gives "0:65" for the letter A of the first font; the font number keeps equal characters of
// different fonts apart.
std::string spriteName(size_t font, uint32_t code) { return std::to_string(font) + ":" + std::to_string(code); }

// `index` must be the font's position in the pack, as used when its sprites were named, or the
// lookups below fail or hit another font's glyphs.
void writeFont(pugi::xml_node node, const BakedFont& f, size_t index, const AtlasPage& page, const FontPack& pack) {
    std::map<std::string, const AtlasRegion*> regions;
    for (const AtlasRegion& r : page.regions) {
        regions[r.name] = &r;
    }
    pugi::xml_node info = node.append_child("info");
    info.append_attribute("face") = f.wanted->face.c_str();
    info.append_attribute("size") = f.wanted->size;
    info.append_attribute("bold") = 0;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    info.append_attribute("padding") = "0,0,0,0";
    info.append_attribute("spacing") = (std::to_string(PADDING) + "," + std::to_string(PADDING)).c_str();
    info.append_attribute("outline") = f.wanted->outline;
    pugi::xml_node common = node.append_child("common");
    common.append_attribute("lineHeight") = f.lineHeight;
    common.append_attribute("base") = f.base;
    common.append_attribute("scaleW") = page.image.width();
    common.append_attribute("scaleH") = page.image.height();
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    pugi::xml_node pageNode = node.append_child("pages").append_child("page");
    pageNode.append_attribute("id") = 0;
    // Only the file name is stored, without folders: "fonts/ui.png" becomes "ui.png".
    pageNode.append_attribute("file") = std::filesystem::path(pack.imageFile).filename().string().c_str();
    pugi::xml_node chars = node.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(f.glyphs.size());
    for (const Glyph& g : f.glyphs) {
        pugi::xml_node c = chars.append_child("char");
        c.append_attribute("id") = g.code;
        // Blank glyphs never went to the packer and get a zero rectangle. For the others at()
        // throws if the page has no region of that name.
        const AtlasRegion* r = g.image.empty() ? nullptr : regions.at(spriteName(index, g.code));
        c.append_attribute("x") = r ? r->x : 0;
        c.append_attribute("y") = r ? r->y : 0;
        c.append_attribute("width") = r ? r->width : 0;
        c.append_attribute("height") = r ? r->height : 0;
        c.append_attribute("xoffset") = g.xoffset;
        c.append_attribute("yoffset") = g.yoffset;
        c.append_attribute("xadvance") = g.xadvance;
        c.append_attribute("page") = 0;
        c.append_attribute("chnl") = 15;
    }
    pugi::xml_node kernings = node.append_child("kernings");
    kernings.append_attribute("count") = static_cast<unsigned>(f.kernings.size());
    for (const auto& [first, second, amount] : f.kernings) {
        pugi::xml_node k = kernings.append_child("kerning");
        k.append_attribute("first") = first;
        k.append_attribute("second") = second;
        k.append_attribute("amount") = amount;
    }
}

} // namespace

std::vector<uint32_t> FontBaker::charset(const std::string& name) {
    std::vector<uint32_t> out;
    if (name == "latin") {
        // 32 to 126 here and 160 to 383 below leave out the control codes in between.
        for (uint32_t c = 32; c < 127; ++c) out.push_back(c);
        for (uint32_t c = 160; c < 384; ++c) out.push_back(c);
        for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u}) {
            out.push_back(c);
        }
    } else if (name == "digits") {
        for (char c : std::string("0123456789+-.,x ")) out.push_back(static_cast<unsigned char>(c));
    } else if (name.rfind("text:", 0) == 0) {
        const std::string error = utf8Decode(name.substr(5), out);
        if (!error.empty()) {
            throw std::runtime_error("Character set " + name + ": " + error);
        }
    } else {
        throw std::runtime_error("Unknown character set " + name);
    }
    // std::unique removes only adjacent duplicates, so the sort must come first. "text:hello" ends
    // up as e, h, l, o.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void FontBaker::bake(const FontPack& pack, const std::string& outDir) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Cannot start FreeType");
    }
    // Declared ahead of all the drawing, so FreeType is shut down only after each face has been
    // closed.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    std::vector<BakedFont> fonts;
    std::vector<AtlasSprite> sprites;
    for (const FontSpec& wanted : pack.fonts) {
        fonts.push_back(bakeFont(library, wanted));
        for (const Glyph& g : fonts.back().glyphs) {
            if (!g.image.empty()) {
                // The font just added has index size() - 1, the same number the loop over
                // writeFont() passes later.
                sprites.push_back(AtlasPages::untrimmed(spriteName(fonts.size() - 1, g.code), g.image));
            }
        }
    }
    std::vector<AtlasPage> pages = AtlasPages::pack(std::move(sprites), 2048, PADDING);
    // The XML declares one page and puts every character on page 0, so a second page could not be
    // expressed.
    if (pages.size() != 1) {
        throw std::runtime_error(pack.xmlFile + ": the glyphs need more than one page");
    }

    pugi::xml_document doc;
    if (fonts.size() == 1) {
        writeFont(doc.append_child("font"), fonts[0], 0, pages[0], pack);
    } else {
        pugi::xml_node root = doc.append_child("fonts");
        for (size_t i = 0; i < fonts.size(); ++i) {
            writeFont(root.append_child("font"), fonts[i], i, pages[0], pack);
        }
    }
    const std::filesystem::path xmlPath = std::filesystem::path(outDir) / pack.xmlFile;
    const std::filesystem::path imagePath = std::filesystem::path(outDir) / pack.imageFile;
    // The names in the pack may contain subfolders, so the parents of both files are created
    // separately.
    std::filesystem::create_directories(xmlPath.parent_path());
    std::filesystem::create_directories(imagePath.parent_path());
    if (!doc.save_file(xmlPath.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        throw std::runtime_error("Cannot write " + xmlPath.string());
    }
    platform::PngCodec::writeFile(pages[0].image, imagePath.string());
}

} // namespace zarrow::content
