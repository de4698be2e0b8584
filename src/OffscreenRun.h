#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zarrow::platform {
class Clock;
class ManualClock;
class NativeStage;
} // namespace zarrow::platform

namespace zarrow {

class Main;

// The game started without a window, on a stage of the design size, with a clock that moves only by the frames
// run: for --screenshot and for tests of the start-up. Install the directories and stores first.
class OffscreenRun {
public:
    static constexpr double FRAME = 1.0 / 30.0;

    OffscreenRun(int32_t width = 1136, int32_t height = 640);
    ~OffscreenRun();

    // Runs frames of FRAME seconds until done() is true or maxSeconds have passed; true when done() became true.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    void runFor(double seconds);
    // The current frame drawn by the software renderer.
    platform::Bitmap render() const;

    platform::NativeStage& stage() { return *m_stage; }
    Main& main() { return *m_main; }
    bool exitRequested() const { return m_exit; }

private:
    std::unique_ptr<platform::NativeStage> m_stage;
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
    std::unique_ptr<Main> m_main;
    bool m_exit = false;
};

} // namespace zarrow
