#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"

#include <functional>
#include <memory>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Image;
}

namespace zarrow {

class FrameSprite;
class LevelCompletedView;

// The level's prize and the end animation: the achievements of a won level, "levelFinished", the bonus count-up,
// in magic mode the camera on the prize and its finish clip, the banner of a win, and the prize's flight to the
// result screen's icon while that screen fades in with the flight.
class VisualPriceManager {
public:
    static constexpr double FLIGHT = 1.5;
    static constexpr double PROGRESS_STEP = 0.0416;

    VisualPriceManager();
    ~VisualPriceManager();
    VisualPriceManager(const VisualPriceManager&) = delete;
    VisualPriceManager& operator=(const VisualPriceManager&) = delete;

    void informPriceLocation(int32_t column, int32_t row);
    void informPetLocation(int32_t x, int32_t y);
    void informFlooded(bool showBanner, std::function<platform::Point()> destination, std::function<platform::Point()> size,
                       std::function<void()> onMoveStart, std::function<void(double)> onMoveProgress, bool levelPassed);
    void performEndAnimation();
    // Reports the level's newly reached achievements one after the other, then runs `then`.
    static void reportNewAchievements(std::function<void()> then);
    void dispose();

    const std::shared_ptr<platform::Container>& prize() const { return m_containPrize; }
    const std::shared_ptr<FrameSprite>& finishClip() const { return m_animation; }
    LevelCompletedView* banner() const { return m_banner.get(); }
    bool flying() const { return m_lastTime >= 0 && !m_landed; }
    bool landed() const { return m_landed; }

private:
    void fillPrize();
    void finishLevel();
    void onAnimationComplete();
    void startPrizeMove();
    bool magicMode() const;

    std::shared_ptr<FrameSprite> m_animation;
    std::shared_ptr<platform::DisplayObject> m_background;
    std::shared_ptr<platform::Container> m_containPrize;
    std::shared_ptr<platform::Image> m_parchment, m_prize;
    bool m_displayLevelComplete = false;
    bool m_levelPassed = false;
    bool m_landed = false;
    std::function<platform::Point()> m_prizeScreenDestinationCallback;
    std::function<platform::Point()> m_prizeScreenWidthCallback;
    std::function<void()> m_onPrizeMoveStart;
    std::function<void(double)> m_onPrizeMoveProgress;
    double m_lastTime = -1;
    std::unique_ptr<LevelCompletedView> m_banner;
    platform::EventListener m_clipListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
