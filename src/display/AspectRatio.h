#pragma once

#include "display/Resolution.h"
#include "platform/display/Rectangle.h"

#include <cstdint>

namespace zarrow {

// The viewport in device pixels (the rectangle), the design size in the current orientation, and the device's
// full-screen size.
class AspectRatio : public platform::Rectangle {
public:
    double stageWidth = 0;
    double stageHeight = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;

    // Fits the design (turned to portrait unless landscape) into the screen, keeping its aspect with bars on two
    // sides; off a mobile build the viewport is the design size itself.
    void make(const Resolution& design, bool landscape, bool mobile, int32_t fullScreenWidth,
              int32_t fullScreenHeight);
};

} // namespace zarrow
