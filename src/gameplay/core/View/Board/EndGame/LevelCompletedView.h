#pragma once

#include "display/RotationManager.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>

namespace zarrow::platform {
class Image;
}

namespace zarrow {

// The "level complete" banner: fades in over the level UI, holds, fades out and disposes itself and its pictures.
class LevelCompletedView {
public:
    static inline const std::string LANDSCAPE_TEXTURE = "LevelCompleteMessageTexture";
    static inline const std::string PORTRAIT_TEXTURE = "LevelCompleteMessagePortraitTexture";

    LevelCompletedView();
    ~LevelCompletedView();
    void display(double fadeIn, double hold, double fadeOut, std::function<void()> callback);
    // The image on show, or null (no picture loaded, or not shown yet).
    const std::shared_ptr<platform::Image>& shown() const { return m_shown; }

private:
    void show(bool landscape);
    void finish();

    std::shared_ptr<platform::Image> m_textLandscape, m_textPortrait, m_shown;
    double m_fadeIn = 0, m_display = 0, m_fadeOut = 0;
    std::function<void()> m_callback;
    RotationManager::Listener m_orientation;
    bool m_done = false;
    bool m_shownOnce = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
