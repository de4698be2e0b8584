#pragma once

namespace zarrow::platform {

// How soon the next frame is needed. While a frame runs, whatever has work ahead (animations, delayed calls,
// loaders, timers stepped by frames) asks for a frame within so many seconds; the frame loop takes the soonest
// request and rests until then, or until input arrives. What asks nothing still gets a frame every
// FrameLoop::MAX_REST seconds.
class WakeRequests {
public:
    // A negative or not-a-number delay counts as 0 (the next frame).
    static void within(double seconds);
    // The soonest request since the last take(); infinity when there is none.
    static double soonest();
    // The soonest request, and clears them.
    static double take();

private:
    static double s_soonest;
    static const bool s_registered;
};

} // namespace zarrow::platform
