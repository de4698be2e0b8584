/*
 * Shows the player's lives and counts towards the next one in steps of a second.
 * onStatsRefreshed() takes over new numbers and, below five hearts, starts update(), which
 * schedules itself until the interval has run out and then asks the logic for new stats, whose
 * arrival starts the next round. Elapsed time comes from the frame clock, not from the number of
 * steps, so a late step loses nothing.
 */
#include "ui/Map/LivesDisplay.h"

#include "Zarrow.h"
#include "foundation/Time.h"
#include "foundation/TimeFormater.h"
#include "logic/LogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "ui/Map/HeartsBar.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>

namespace zarrow {

// Each HUD part is optional: a missing one leaves its pointer null, and the later code tests for
// that.
LivesDisplay::LivesDisplay(platform::Container& hud, StatsHandler onStats) : m_onStats(std::move(onStats)) {
    m_getLivesBtn = hud.getChildByName("AddLivesBtn");
    m_hearts = std::dynamic_pointer_cast<FrameSprite>(hud.getChildByName("hearts"));
    if (m_hearts) m_hearts->setLoop(false);
    if (auto bar = hud.getChildByName("Hearts_bar")) m_heartsBar = std::make_unique<HeartsBar>(bar);
    m_timeLabel = hud.getChildByName("time_Label");
    if (auto* label = m_timeLabel ? m_timeLabel->asContainer() : nullptr) {
        m_timeLeft = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*label, "text_efct"));
    }
}

LivesDisplay::~LivesDisplay() { dispose(); }

void LivesDisplay::dispose() {
    m_disposed = true;
    if (auto step = std::move(m_nextStep)) step->cancel();
    m_lifetime.reset();
}

bool LivesDisplay::stepPending() const { return m_nextStep && !m_nextStep->isAnimationDone(); }

void LivesDisplay::onStatsRefreshed(const StatsVO& stats) {
    if (m_disposed) return;
    if (m_onStats) m_onStats(stats);
    m_heartCount = stats.hearts();
    m_newLifeTime = stats.nextLife();
    m_newLifeTotalDuration = stats.freeLifeTime();
    if (m_hearts) {
        if (stats.hearts() < 1) {
            m_hearts->setAlpha(0);
        } else {
            // Seven hearts on a clip of five frames show frame 5; the inner max keeps the bounds
            // valid for a clip without frames.
            m_hearts->gotoAndStop(std::clamp(stats.hearts(), 1, std::max(1, m_hearts->totalFrames())));
            m_hearts->setAlpha(1);
        }
    }
    if (m_heartsBar) {
        m_heartsBar->update(m_heartCount, static_cast<int32_t>(m_newLifeTime),
                            static_cast<int32_t>(m_newLifeTotalDuration));
    }
    if (stats.hearts() < 5) {
        if (m_timeLabel) m_timeLabel->setAlpha(1);
        update();
    } else {
        if (m_timeLabel) m_timeLabel->setAlpha(0);
        // Full lives: the countdown stops rather than stepping on with nothing to count.
        if (auto step = std::move(m_nextStep)) step->cancel();
    }
}

// Time that passed before this call is left out of the next step.
void LivesDisplay::resetTimeBase() { m_lastTimeSample = Time::i().totalTime(); }

void LivesDisplay::update() {
    if (m_disposed) return;
    // One chain of steps: a refresh that starts a step replaces the one that was waiting.
    if (auto step = std::move(m_nextStep)) step->cancel();
    const double now = Time::i().totalTime();
    // The first step has no earlier sample and adds nothing; later, samples of 100 and 101 turn an
    // elapsed 10 into 11.
    if (m_lastTimeSample) m_newLifeTime += now - *m_lastTimeSample;
    m_lastTimeSample = now;
    // No new step is scheduled on this path: the stats answer restarts the chain through
    // onStatsRefreshed().
    if (m_newLifeTime > m_newLifeTotalDuration) {
        m_newLifeTime = m_newLifeTotalDuration;
        if (LogicFacade* facade = Zarrow::i().playerIO()) {
            LogicOptions options;
            options.forceOnline = m_forceOnlineOnGetStats;
            facade->getStats(Zarrow::i().book(),
                             m_lifetime.guard(std::function<void(const StatsVO&)>(
                                 [this](const StatsVO& stats) { onStatsRefreshed(stats); })),
                             options);
        }
    } else {
        m_nextStep = platform::Scheduler::i().delayCall(
            [this, alive = m_lifetime.token()] {
                if (alive) update();
            },
            1);
    }
    // The answer's handler may have disposed the display if it ran within getStats().
    if (m_disposed) return;
    if (m_heartsBar) {
        m_heartsBar->update(m_heartCount, static_cast<int32_t>(m_newLifeTime),
                            static_cast<int32_t>(m_newLifeTotalDuration));
    }
    if (m_timeLeft) {
        m_timeLeft->setText(TimeFormater::formatTime(m_newLifeTotalDuration - m_newLifeTime, TimeFormater::MINUTES));
    }
}

// Sends no request itself. With the elapsed time set to the full interval, the next step goes past
// it and asks for the stats with this flag.
void LivesDisplay::refreshHearts(bool forceOnline) {
    m_forceOnlineOnGetStats = forceOnline;
    m_newLifeTime = m_newLifeTotalDuration;
}

} // namespace zarrow
