/*
 * Sets a string in a box as placed glyphs and draws them as quads in the text colour, using a
 * registered bitmap font or, for a name that is not registered, the system face. Layout is lazy:
 * setters that affect it only clear a flag, and layout() does the work when render() or
 * textBounds() next needs the glyphs. The registry is shared by all fields and carries a
 * generation number that each change raises, so a field notices a changed font by comparing
 * numbers, without the registry knowing the fields.
 */
#include "platform/display/TextField.h"

#include "platform/core/ResetRegistry.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/RenderContext.h"
#include "platform/display/SystemFont.h"

#include <cmath>
#include <unordered_map>

namespace zarrow::platform {

namespace {
std::unordered_map<std::string, std::shared_ptr<BitmapFont>>& fonts() {
    static std::unordered_map<std::string, std::shared_ptr<BitmapFont>> registry;
    return registry;
}
// Starts at 1, above the 0 that a new field holds, so no field begins up to date.
uint64_t& generation() {
    static uint64_t g = 1;
    return g;
}
// Registered fonts outlive a test otherwise and change how the next one draws its text.
const bool registered = ResetRegistry::add("TextField fonts", [] { TextField::unregisterAllBitmapFonts(true); },
                                           ResetRegistry::PLATFORM);
} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : m_text(std::move(text)), m_fontName(std::move(fontName)), m_fontSize(fontSize), m_color(color & 0xffffff),
      m_bold(bold), m_boxW(width), m_boxH(height) {}

void TextField::setText(std::string text) {
    // Setting the same text again, say once a frame, costs neither a layout nor a redraw. The
    // setters below follow the same pattern.
    if (text != m_text) {
        m_text = std::move(text);
        invalidate();
    }
}
void TextField::setFontName(std::string name) {
    if (name != m_fontName) {
        m_fontName = std::move(name);
        invalidate();
    }
}
void TextField::setFontSize(double size) {
    if (size != m_fontSize) {
        m_fontSize = size;
        invalidate();
    }
}
void TextField::setBold(bool on) {
    if (on != m_bold) {
        m_bold = on;
        invalidate();
    }
}
void TextField::setKerning(bool on) {
    if (on != m_kerning) {
        m_kerning = on;
        invalidate();
    }
}
void TextField::setHAlign(HAlign a) {
    if (a != m_hAlign) {
        m_hAlign = a;
        invalidate();
    }
}
void TextField::setVAlign(VAlign a) {
    if (a != m_vAlign) {
        m_vAlign = a;
        invalidate();
    }
}

void TextField::setWidth(double w) {
    // The box is kept unscaled, so the wanted width is divided by the scale: 200 at scale 2 gives
    // a box of 100. A mirrored field has a negative scale, hence the absolute value, and at scale
    // 0 the width is taken as it is.
    double s = std::fabs(scaleX());
    m_boxW = s > 0 ? w / s : w;
    invalidate();
}

void TextField::setHeight(double h) {
    double s = std::fabs(scaleY());
    m_boxH = s > 0 ? h / s : h;
    invalidate();
}

void TextField::layout() const {
    // Both must hold: the flag covers changes to this field, the number covers changes to the
    // registry.
    if (m_laidOut && m_fontGeneration == generation()) return;
    // Set before the font is looked up, so a field that finds no font stays empty and does not
    // search again each frame, until a setter or the registry changes something.
    m_laidOut = true;
    m_fontGeneration = generation();
    m_glyphs.clear();
    std::shared_ptr<BitmapFont> font = getBitmapFont(m_fontName);
    // The text goes along so that its glyphs are baked before arrange() asks for them.
    if (!font) font = SystemFont::get(m_fontSize, m_bold, m_text);
    if (!font || font->disposed()) return;
    m_glyphs = font->arrange(m_text, m_boxW, m_boxH, m_fontSize, m_hAlign, m_vAlign, m_kerning);
}

Rectangle TextField::textBounds() const {
    layout();
    Rectangle r;
    bool first = true;
    for (const auto& g : m_glyphs) {
        // The first rectangle is taken alone, so the starting value at the origin cannot stretch
        // the result. Without glyphs the default rectangle is returned.
        r = first ? g.rect : r.united(g.rect);
        first = false;
    }
    return r;
}

void TextField::render(RenderContext& context) const {
    layout();
    for (const auto& g : m_glyphs) {
        const Rectangle& r = g.rect;
        // Corners run top left, top right, bottom left, bottom right; uv must keep the same order
        // or the glyph is drawn twisted.
        Point pos[4] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
        static const Point uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        context.drawTexturedQuad(*g.texture, pos, uv, m_color, true);
    }
    if (m_border) {
        const double w = m_boxW, h = m_boxH;
        // The edges lie inside the box: for one of 100 by 20 the bottom edge starts at y 19 and
        // the right edge at x 99.
        const Rectangle edges[4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
        for (const Rectangle& e : edges) {
            Point pos[4] = {{e.x, e.y}, {e.right(), e.y}, {e.x, e.bottom()}, {e.right(), e.bottom()}};
            context.drawColorQuad(pos, m_color);
        }
    }
}

bool TextField::setProperty(std::string_view name, const ObjectValue& value) {
    // These helpers check the kind of value before calling the setter, so a value of the wrong
    // kind returns false and changes nothing.
    auto number = [&](auto set) {
        if (!value.is_number()) return false;
        set(value.get<double>());
        return true;
    };
    auto flag = [&](auto set) {
        if (!value.is_boolean()) return false;
        set(value.get<bool>());
        return true;
    };
    if (name == "text") {
        if (!value.is_string()) return false;
        setText(value.get<std::string>());
        return true;
    }
    if (name == "font" || name == "fontName") {
        if (!value.is_string()) return false;
        setFontName(value.get<std::string>());
        return true;
    }
    if (name == "fontSize" || name == "size") return number([&](double v) { setFontSize(v); });
    if (name == "color") return number([&](double v) { setColor(static_cast<uint32_t>(v)); });
    if (name == "bold") return flag([&](bool v) { setBold(v); });
    if (name == "italic") return flag([&](bool v) { setItalic(v); });
    if (name == "kerning") return flag([&](bool v) { setKerning(v); });
    if (name == "border") return flag([&](bool v) { setBorder(v); });
    if (name == "align" || name == "hAlign") {
        if (!value.is_string()) return false;
        const auto& s = value.get_ref<const std::string&>();
        if (s == "left") setHAlign(HAlign::Left);
        else if (s == "center" || s == "centre") setHAlign(HAlign::Center);
        else if (s == "right") setHAlign(HAlign::Right);
        else return false;
        return true;
    }
    if (name == "vAlign") {
        if (!value.is_string()) return false;
        const auto& s = value.get_ref<const std::string&>();
        if (s == "top") setVAlign(VAlign::Top);
        else if (s == "center" || s == "centre") setVAlign(VAlign::Center);
        else if (s == "bottom") setVAlign(VAlign::Bottom);
        else return false;
        return true;
    }
    if (name == "width") return number([&](double v) { setWidth(v); });
    if (name == "height") return number([&](double v) { setHeight(v); });
    if (name == "x") return number([&](double v) { setX(v); });
    if (name == "y") return number([&](double v) { setY(v); });
    if (name == "alpha") return number([&](double v) { setAlpha(v); });
    if (name == "visible") return flag([&](bool v) { setVisible(v); });
    if (name == "touchable") return flag([&](bool v) { setTouchable(v); });
    return false;
}

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (!font) return;
    // The key is worked out before the font is moved into the map. A font already under that name
    // is replaced but not disposed.
    std::string key = name.empty() ? font->registeredName() : name;
    fonts()[key] = std::move(font);
    // The number makes each field lay out again when next drawn, but no field calls changed()
    // here, so the display is told separately that something changed.
    ++generation();
    DisplayChanges::mark();
}

void TextField::unregisterBitmapFont(const std::string& name, bool dispose) {
    auto it = fonts().find(name);
    if (it == fonts().end()) return;
    // Disposed before the erase, which may let go of the last reference.
    if (dispose) it->second->dispose();
    fonts().erase(it);
    ++generation();
    DisplayChanges::mark();
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    // find() and not [], which would add an empty entry for each unknown name.
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

void TextField::unregisterAllBitmapFonts(bool dispose) {
    if (dispose) {
        // Fields or callers may still share these fonts, so clearing the map would not by itself
        // free them.
        for (auto& [name, font] : fonts()) font->dispose();
    }
    fonts().clear();
    ++generation();
    DisplayChanges::mark();
}

} // namespace zarrow::platform
