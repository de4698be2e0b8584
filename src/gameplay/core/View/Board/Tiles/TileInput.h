#pragma once

#include "gameplay/core/util/Bounds.h"
#include "platform/core/EventListener.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class DisplayObject;
class Event;
} // namespace zarrow::platform

namespace zarrow {

class TileVO;

// The touch input of one playing cell, on its hot-spot image. A touch that ends inside the square around its
// starting point is a tap on the cell; one that leaves the square asks, once, to swap the cell with the neighbour on
// the side it left by (the axis it moved further along decides).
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
    TileInput(const TileInput&) = delete;
    TileInput& operator=(const TileInput&) = delete;
    // Stops listening and forgets the image.
    void dispose();

private:
    void onTouch(platform::Event& event);
    // The three calls of a swap request towards (tx, ty).
    void requestSwap(int32_t tx, int32_t ty);

    std::weak_ptr<platform::DisplayObject> m_display;
    int32_t m_x;
    int32_t m_y;
    bool m_swiped = false;
    Bounds m_hotspot{0, 0, 0, 0, false};
    platform::Point m_beginLocation;
    platform::Point m_location;
    platform::EventListener m_listener;
};

} // namespace zarrow
