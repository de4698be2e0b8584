/*
 * Runs the game without a window by feeding fixed frames to Main::frame and moving a manual clock
 * in step. The clock is global: the constructor swaps it in before Main is made, and the
 * destructor puts the previous one back after Main is gone. Pictures come from a software
 * renderer.
 */
#include "OffscreenRun.h"

#include "Main.h"
#include "platform/core/Clock.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/RenderList.h"
#include "platform/display/SoftwareRenderer.h"

#include <cmath>

namespace zarrow {

OffscreenRun::OffscreenRun(int32_t width, int32_t height)
    : m_stage(std::make_unique<platform::NativeStage>(width, height)) {
    auto clock = std::make_unique<platform::ManualClock>();
    m_clock = clock.get();
    m_previousClock = platform::Clock::install(std::move(clock));
    m_main = std::make_unique<Main>(*m_stage, [this] { m_exit = true; });
}

OffscreenRun::~OffscreenRun() {
    m_main.reset();
    platform::Clock::install(std::move(m_previousClock));
}

bool OffscreenRun::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // Rounding up turns a part of a frame into a whole one: 0.05 seconds is 1.5 frames, so 2 run.
    const int32_t frames = static_cast<int32_t>(std::ceil(maxSeconds / FRAME));
    for (int32_t i = 0; i < frames; ++i) {
        if (done && done()) return true;
        // The clock takes whole milliseconds, so each frame moves it by 33.
        m_clock->advance(static_cast<int64_t>(std::lround(FRAME * 1000)));
        Main::frame(*m_stage, FRAME);
    }
    return done && done();
}

void OffscreenRun::runFor(double seconds) { runUntil(nullptr, seconds); }

platform::Bitmap OffscreenRun::render() const {
    platform::SoftwareRenderer renderer;
    platform::RenderList list(m_stage->fullScreenWidth(), m_stage->fullScreenHeight());
    if (auto* engine = platform::DisplayEngine::current()) {
        engine->render(renderer);
    } else {
        renderer.render(list);
    }
    return renderer.picture();
}

} // namespace zarrow
