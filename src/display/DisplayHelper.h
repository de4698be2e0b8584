#pragma once

#include "display/AspectManager.h"

#include <memory>

namespace zarrow::platform {
class NativeStage;
}

namespace zarrow {

// The viewport and design stage size for creating the display engine; passes everything to its AspectManager.
class DisplayHelper {
public:
    explicit DisplayHelper(platform::NativeStage* stage);

    void makeViewPort();
    const AspectRatio& viewPort() const;
    double stageWidth() const;
    double stageHeight() const;
    int32_t screenWidth() const;
    int32_t screenHeight() const;
    bool landscape() const;
    bool isWideScreen() const { return true; }
    // Drops the stage and the manager; the getters then give zeros.
    void dispose();

private:
    platform::NativeStage* m_stage;
    std::unique_ptr<AspectManager> m_manager;
};

} // namespace zarrow
