#pragma once

// Small layouts for the list widgets, drawn from one page of solid regions, built as the clip parser builds screens.

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/ObjectValue.h"
#include "uiparser/ClipParser.h"

#include <memory>
#include <string>

namespace zarrow::test {

// "bar" 20x400 grey, "arrow" 40x40 blue, "knob" 40x40 white, "row" 400x60 dark blue, "photo" 50x50 green,
// "heart" 30x30 red, "tick" 30x30 yellow, "panel" 8x8 violet, "window" 8x8 black, "button" 160x50 sky.
inline std::shared_ptr<platform::TextureAtlas> widgetAtlas() {
    struct Region {
        const char* name;
        int x, y, w, h;
        uint32_t argb;
    };
    const Region regions[] = {{"bar", 0, 0, 20, 400, 0xff606070},     {"arrow", 20, 0, 40, 40, 0xff3070d0},
                              {"knob", 60, 0, 40, 40, 0xfff0f0f0},    {"row", 100, 0, 400, 60, 0xff203050},
                              {"photo", 100, 60, 50, 50, 0xff40a040}, {"heart", 150, 60, 30, 30, 0xffd03040},
                              {"tick", 180, 60, 30, 30, 0xffe0c030},  {"panel", 210, 60, 8, 8, 0xff3a2a6a},
                              {"window", 220, 60, 8, 8, 0xff101018},  {"button", 100, 120, 160, 50, 0xff4aa0e0}};
    platform::Bitmap page(512, 512, 0);
    std::string xml = "<TextureAtlas>";
    for (const auto& r : regions) {
        page.fillRect({double(r.x), double(r.y), double(r.w), double(r.h)}, r.argb);
        xml += "<SubTexture name='" + std::string(r.name) + "' x='" + std::to_string(r.x) + "' y='" +
               std::to_string(r.y) + "' width='" + std::to_string(r.w) + "' height='" + std::to_string(r.h) + "'/>";
    }
    return std::make_shared<platform::TextureAtlas>(platform::Texture::fromBitmap(std::move(page)), xml + "</TextureAtlas>");
}

inline std::string at(double x, double y, double sx = 1, double sy = 1) {
    return R"("x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"alpha":1,"scaleX":)" +
           std::to_string(sx) + R"(,"scaleY":)" + std::to_string(sy);
}

// A four-look button whose every look is the same picture.
inline std::string buttonJson(const std::string& name, const std::string& face, double x, double y) {
    std::string frames;
    for (int i = 0; i < 4; ++i) frames += std::string(i ? "," : "") + R"({"props":[{"target":")" + face + R"(",)" + at(0, 0) + "}]}";
    return R"({"name":")" + name + R"(","totalFrames":4,)" + at(x, y) + R"(,"clips":[{"name":")" + face +
           R"("}],"frames":[)" + frames + "]}";
}

inline std::string textJson(const std::string& name, double x, double y, double w, double h, const std::string& text,
                            double size = 22) {
    return R"({"name":")" + name + R"(",)" + at(x, y) + R"(,"text":")" + text +
           R"(","font":"Elan Book","fontSize":)" + std::to_string(size) + R"(,"width":)" + std::to_string(w) +
           R"(,"height":)" + std::to_string(h) + R"(,"color":16777215,"align":"center"})";
}

// A scroll bar `length` long: the up arrow at the top, the down arrow at the bottom, the slider between.
inline std::string scrollBarJson(const std::string& name, double x, double y, double rotation = 0, double length = 400) {
    return R"({"name":")" + name + R"(",)" + at(x, y) + R"(,"rotation":)" + std::to_string(rotation) +
           R"(,"clips":[{"name":"bar",)" + at(10, 0, 1, length / 400) + "}," + buttonJson("arrowUpBtn", "arrow", 0, 0) +
           "," + buttonJson("sliderBtn", "knob", 0, 40) + "," + buttonJson("arrowDownBtn", "arrow", 0, length - 40) + "]}";
}

} // namespace zarrow::test
