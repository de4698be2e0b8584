#pragma once

#include "platform/object/XmlElement.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"


#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarrow::platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct BitmapChar {
    int32_t id = 0;
    std::shared_ptr<Texture> texture; // the glyph's region; null for a glyph with no pixels (a space)
    double xOffset = 0, yOffset = 0, xAdvance = 0;
    double width = 0, height = 0;
};

// One placed glyph of a laid-out text, in the text field's units.
struct PlacedGlyph {
    std::shared_ptr<Texture> texture;
    Rectangle rect;
};

// A bitmap font read from a BMFont XML `font` element over a texture (the element's `char` coordinates are pixels
// of that texture, which may be an atlas region). Several fonts may share one texture; a font then does not own it.
class BitmapFont {
public:
    // Reads every `font` element: the root itself when it is one, else the root's `font` children.
    static std::vector<std::shared_ptr<BitmapFont>> fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                                            const std::string& source);
    BitmapFont(std::shared_ptr<Texture> texture, const XmlElement& font, const std::string& source,
               bool ownsTexture = false);
    // An empty font filled by code.
    BitmapFont(std::string face, double size, double lineHeight, double baseline, std::shared_ptr<Texture> texture,
               bool ownsTexture);

    const std::string& face() const { return m_face; }
    double size() const { return m_size; }
    double lineHeight() const { return m_lineHeight; }
    double baseline() const { return m_baseline; }
    // The name fonts are registered under: face, "_" and size.
    std::string registeredName() const;
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    // region is in the font texture's pixels.
    void addChar(int32_t id, const Rectangle& region, double xOffset, double yOffset, double xAdvance);
    // A glyph on a page of its own rather than on the font's texture: a font baked a few glyphs at a time keeps each
    // batch on a new page, which it owns as it owns its texture.
    void addChar(int32_t id, const std::shared_ptr<Texture>& page, const Rectangle& region, double xOffset,
                 double yOffset, double xAdvance);
    void addKerning(int32_t first, int32_t second, double amount);
    const BitmapChar* getChar(int32_t id) const;
    double kerning(int32_t first, int32_t second) const;

    // Lays out UTF-8 text in a box: drawn at fontSize (scaled from the font's own size), wrapped at spaces to the
    // box width, "\n" breaking lines, lines below the box's height dropped (the first always shows).
    std::vector<PlacedGlyph> arrange(std::string_view text, double width, double height, double fontSize,
                                     HAlign hAlign, VAlign vAlign, bool kerning) const;

    void dispose();
    bool disposed() const { return m_disposed; }

private:
    std::string m_face;
    double m_size = 0;
    double m_lineHeight = 0;
    double m_baseline = 0;
    std::shared_ptr<Texture> m_texture;
    std::vector<std::shared_ptr<Texture>> m_pages;
    bool m_ownsTexture = false;
    bool m_disposed = false;
    std::unordered_map<int32_t, BitmapChar> m_chars;
    std::unordered_map<int64_t, double> m_kernings;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<int32_t> decodeUtf8(std::string_view text);

} // namespace zarrow::platform
