#pragma once

#include "display/AspectRatio.h"
#include "display/Resolution.h"

#include <cstdint>

namespace zarrow::platform {
class NativeStage;
}

namespace zarrow {

// Keeps the viewport of the design resolution on the device's screen (the native stage's full-screen size).
class AspectManager {
public:
    static constexpr double RATIO_4_3 = 3.0 / 4.0;
    static constexpr double RATIO_16_9 = 9.0 / 16.0;

    // Makes the viewport at once. Throws std::logic_error when the build has no design resolution.
    explicit AspectManager(platform::NativeStage* stage);

    void makeViewPort();
    // The same object every time, updated in place.
    const AspectRatio& viewPort() const { return m_ratio; }
    double stageWidth() const { return m_ratio.stageWidth; }
    double stageHeight() const { return m_ratio.stageHeight; }
    int32_t screenWidth() const { return m_ratio.screenWidth; }
    int32_t screenHeight() const { return m_ratio.screenHeight; }
    // The full-screen width is greater than its height (a square screen is portrait).
    bool landscape() const;
    bool isWideScreen() const { return true; }
    // The short side over the long side of the full screen.
    double ratioScreen() const;
    void dispose();

private:
    platform::NativeStage* m_stage;
    AspectRatio m_ratio;
    Resolution m_design;
};

} // namespace zarrow
