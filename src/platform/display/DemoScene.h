#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Container.h"
#include "platform/display/TextureAtlas.h"

#include <memory>
#include <string>

namespace zarrow::platform {

// A small scene that shows what the display engine draws: atlas images, a nine-slice panel, bitmap-font text,
// rotation, scale and alpha, a glow and a colour-matrix filter. Its atlas and font are drawn by code (no files), so
// it serves picture tests, the window check and screenshots alike.
class DemoScene {
public:
    static constexpr double WIDTH = 1136;
    static constexpr double HEIGHT = 640;
    static inline const std::string FONT_NAME = "Demo_14";

    // The scene's atlas: regions "panel", "gem_blue", "gem_green", "gem_red", "star", "spark_0" .. "spark_3", on
    // one 256 x 128 page; its SubTexture XML is built and read like any atlas.
    static std::shared_ptr<TextureAtlas> makeAtlas();
    // A 5 x 7 pixel font of capitals, digits and a little punctuation, size 14 (glyphs drawn at 2 x), read from
    // BMFont XML over its own texture.
    static std::shared_ptr<BitmapFont> makeFont();
    // Builds the scene at the design size, registering the font under FONT_NAME while it exists.
    static std::shared_ptr<Container> build(const std::shared_ptr<TextureAtlas>& atlas,
                                            const std::shared_ptr<BitmapFont>& font);
};

} // namespace zarrow::platform
