#pragma once

#include <functional>

namespace zarrow::platform {

// Paces a window's frames so that a still screen rests. Each step takes the input, runs one frame, presents it only
// when the display changed (DisplayChanges), and then waits: at least until the 60 Hz frame time is up, and while
// nothing changed, for input or until the soonest wake request (WakeRequests), at most MAX_REST seconds. A frame
// whose changes no animation timed (DisplayChanges::untimed) asks for the next at once, so what moves frame by frame
// keeps moving; a clip's next picture waits for the clip's own due time, and for TIMED_FRAME_TIME since the last
// frame at least, so that clips out of phase with each other share their frames.
class FrameLoop {
public:
    static constexpr double FRAME_TIME = 1.0 / 60.0;
    // No clip here runs faster; the frame clock's pace (Time::MAX_STEP × 0.8) is one of these too.
    static constexpr double TIMED_FRAME_TIME = 1.0 / 30.0;
    static constexpr double MAX_REST = 1.0;

    // What the loop drives: a window, or a test's stand-in.
    class Host {
    public:
        virtual ~Host() = default;
        // A monotonic time in seconds.
        virtual double now() = 0;
        virtual void pollEvents() = 0;
        // Waits up to `seconds` for input and returns early when some arrives (taken in now or by pollEvents).
        virtual void waitForEvents(double seconds) = 0;
        virtual void sleep(double seconds) = 0;
        // True when the display differs from what was presented last (or the window lost its picture).
        virtual bool needsRedraw() = 0;
        virtual void present() = 0;
    };

    // `frame` runs one frame of the game with the seconds since the previous one.
    FrameLoop(Host& host, std::function<void(double seconds)> frame);

    // One frame and the rest after it.
    void step();
    // Steps while running() is true.
    void run(const std::function<bool()>& running);

private:
    Host& m_host;
    std::function<void(double)> m_frame;
    double m_last = -1;
};

} // namespace zarrow::platform
