#pragma once

#include "logic/StatsVO.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>

namespace zarrow::platform {
class Container;
class DelayedCall;
class DisplayObject;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class FrameSprite;
class HeartsBar;

// The HUD's lives: the heart count clip, the gauge, and the countdown to the next life, which it counts itself on
// the frame clock's total time between new stats and which re-reads the stats when the interval runs out.
class LivesDisplay {
public:
    using StatsHandler = std::function<void(const StatsVO&)>;

    // onStats: every stats the display applies, to keep as the screen's own.
    LivesDisplay(platform::Container& hud, StatsHandler onStats);
    ~LivesDisplay();
    LivesDisplay(const LivesDisplay&) = delete;
    LivesDisplay& operator=(const LivesDisplay&) = delete;

    void onStatsRefreshed(const StatsVO& stats);
    // One timer step.
    void update();
    void refreshHearts(bool forceOnline = false);
    // The frame clock's now becomes the time base.
    void resetTimeBase();
    void dispose();

    double newLifeTime() const { return m_newLifeTime; }
    double newLifeTotalDuration() const { return m_newLifeTotalDuration; }
    bool forceOnlineOnGetStats() const { return m_forceOnlineOnGetStats; }
    bool stepPending() const;
    const std::shared_ptr<FrameSprite>& hearts() const { return m_hearts; }
    HeartsBar* heartsBar() const { return m_heartsBar.get(); }
    const std::shared_ptr<platform::DisplayObject>& timeLabel() const { return m_timeLabel; }
    const std::shared_ptr<platform::TextField>& timeLeft() const { return m_timeLeft; }
    const std::shared_ptr<platform::DisplayObject>& getLivesBtn() const { return m_getLivesBtn; }

private:
    StatsHandler m_onStats;
    double m_newLifeTime = 0;
    double m_newLifeTotalDuration = 0;
    std::optional<double> m_lastTimeSample;
    bool m_forceOnlineOnGetStats = false;
    int32_t m_heartCount = 0;
    bool m_disposed = false;
    std::shared_ptr<FrameSprite> m_hearts;
    std::unique_ptr<HeartsBar> m_heartsBar;
    std::shared_ptr<platform::DisplayObject> m_timeLabel;
    std::shared_ptr<platform::TextField> m_timeLeft;
    std::shared_ptr<platform::DisplayObject> m_getLivesBtn;
    std::shared_ptr<platform::DelayedCall> m_nextStep;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
