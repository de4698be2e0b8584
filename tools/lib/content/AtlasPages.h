#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::content {

// One named picture on its way into an atlas. `image` may be trimmed: it then sits at (-frameX, -frameY) inside a
// frameWidth x frameHeight canvas, as the SubTexture frame attributes say.
struct AtlasSprite {
    std::string name;
    platform::Bitmap image;
    bool trimmed = false;
    int32_t frameX = 0;
    int32_t frameY = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    // Sprites of one group share pages; a new group starts a new page.
    int32_t group = 0;
    // Copies the edge pixels into the padding, so that sampling at the very edge never picks up a neighbour.
    bool extrude = false;
};

struct AtlasRegion {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool trimmed = false;
    int32_t frameX = 0;
    int32_t frameY = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
};

struct AtlasPage {
    platform::Bitmap image;
    std::vector<AtlasRegion> regions; // in ascending name order
};

class AtlasPages {
public:
    // Packs the sprites into pages of at most maxSize x maxSize, `padding` pixels apart and from the page edges;
    // sprites of one group with the same picture share one place.
    // Throws std::runtime_error for a duplicate name or a sprite that cannot fit on an empty page.
    static std::vector<AtlasPage> pack(std::vector<AtlasSprite> sprites, int32_t maxSize, int32_t padding);

    // Cuts the fully transparent border off a picture; a fully transparent one keeps one pixel.
    static AtlasSprite trimmed(std::string name, const platform::Bitmap& canvas);
    static AtlasSprite untrimmed(std::string name, platform::Bitmap canvas);

    // The usual SubTexture description of a page.
    static std::string toXml(const AtlasPage& page, const std::string& imagePath);
};

} // namespace zarrow::content
