#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/Point.h"

#include <memory>

namespace zarrow::platform {
class Event;
class Image;
} // namespace zarrow::platform

namespace zarrow {

// The region's picture behind the board. Touches that reach it move the camera and cancel an armed booster; a
// double tap glides the camera back to the last waypoint.
class BackgroundSprite {
public:
    BackgroundSprite() = default;
    ~BackgroundSprite();
    BackgroundSprite(const BackgroundSprite&) = delete;
    BackgroundSprite& operator=(const BackgroundSprite&) = delete;

    // Shows the loaded "CountryBackground" picture on the background layer; nothing when it was not loaded.
    void render();
    void dispose();
    const std::shared_ptr<platform::Image>& image() const { return m_image; }

private:
    void onTouch(platform::Event& event);

    std::shared_ptr<platform::Image> m_image;
    platform::EventListener m_listener;
    bool m_disposed = false;
};

} // namespace zarrow
