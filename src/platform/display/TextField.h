#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// Text in a box. The font name is that of a registered bitmap font (drawn at fontSize, scaled from the font's own
// size) or else any face name, drawn with the system face at fontSize. The text never scales to fit its box: it
// wraps at spaces, breaks at "\n", and lines that fall below the box are not drawn. Setting width or height resizes
// the box. Bitmap fonts carry their own weight, so `bold` only changes the system face.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double fontSize = 12,
              uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string name);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    // 0xRRGGBB
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb) {
        rgb &= 0xffffff;
        if (rgb == m_color) return;
        m_color = rgb;
        changed();
    }
    bool bold() const { return m_bold; }
    void setBold(bool on);
    bool italic() const { return m_italic; }
    void setItalic(bool on) {
        if (on == m_italic) return;
        m_italic = on;
        changed();
    }
    bool kerning() const { return m_kerning; }
    void setKerning(bool on);
    // A one-pixel frame around the box, in the text colour.
    bool border() const { return m_border; }
    void setBorder(bool on) {
        if (on == m_border) return;
        m_border = on;
        changed();
    }
    HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return m_vAlign; }
    void setVAlign(VAlign a);

    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const { return m_boxW; }
    double boxHeight() const { return m_boxH; }
    // The area the drawn glyphs cover, in the field's own space.
    Rectangle textBounds() const;

    // Sets a property by its name: text, font / fontName, fontSize / size, color, bold, italic, kerning, border,
    // align / hAlign ("left", "center", "right"), vAlign ("top", "center", "bottom"), width, height, x, y, alpha,
    // visible, touchable. False for an unknown name or a value of the wrong kind.
    bool setProperty(std::string_view name, const ObjectValue& value);

    void render(RenderContext& context) const override;

    // The bitmap-font registry, by name (usually face, "_" and size).
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name = {});
    static void unregisterBitmapFont(const std::string& name, bool dispose = true);
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);
    static void unregisterAllBitmapFonts(bool dispose = true);

protected:
    Rectangle localBounds() const override { return {0, 0, m_boxW, m_boxH}; }

private:
    void layout() const;
    void invalidate() {
        m_laidOut = false;
        changed();
    }

    std::string m_text;
    std::string m_fontName;
    double m_fontSize;
    uint32_t m_color;
    bool m_bold;
    bool m_italic = false;
    bool m_kerning = true;
    bool m_border = false;
    HAlign m_hAlign = HAlign::Center;
    VAlign m_vAlign = VAlign::Center;
    double m_boxW;
    double m_boxH;
    mutable bool m_laidOut = false;
    mutable uint64_t m_fontGeneration = 0;
    mutable std::vector<PlacedGlyph> m_glyphs;
};

} // namespace zarrow::platform
