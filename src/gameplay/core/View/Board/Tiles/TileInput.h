#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class TileVO;

// The touch input of one playing cell, on its hot-spot image: a tap, or a swipe towards a neighbour.
class TileInput {
public:
    // Half the side of the square around the touch-down point; set from the buffers when an input is made.
    static inline int32_t SWIPE_BUFFER = 0;
    static inline int32_t BUFFER_IOS = 0;
    static inline int32_t BUFFER_WEB = 0;
    // The view configuration's buffers (mobile builds, web build).
    static void init(int32_t bufferMobile, int32_t bufferWeb);

    TileInput(const TileVO& tile, std::shared_ptr<platform::DisplayObject> hotspot);
    ~TileInput();
    void dispose();
};

} // namespace zarrow
