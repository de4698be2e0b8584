#include "platform/display/FrameLoop.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/WakeRequests.h"

#include <algorithm>

namespace zarrow::platform {

FrameLoop::FrameLoop(Host& host, std::function<void(double)> frame) : m_host(host), m_frame(std::move(frame)) {}

void FrameLoop::step() {
    const double start = m_host.now();
    const double passed = m_last < 0 ? 0 : start - m_last;
    m_last = start;
    const uint64_t untimedBefore = DisplayChanges::untimed();
    m_host.pollEvents();
    if (m_frame) m_frame(passed);
    if (m_host.needsRedraw()) m_host.present();
    double due = WakeRequests::take();
    // A change that no animation timed may be one of many, frame by frame; a timed one waits for its animation.
    if (DisplayChanges::untimed() != untimedBefore) due = 0;

    const double earliest = start + FRAME_TIME;
    const double wake = start + std::clamp(due, due > 0 ? TIMED_FRAME_TIME : FRAME_TIME, MAX_REST);
    double now = m_host.now();
    if (now < earliest) {
        m_host.sleep(earliest - now);
        now = m_host.now();
    }
    if (now < wake) m_host.waitForEvents(wake - now);
}

void FrameLoop::run(const std::function<bool()>& running) {
    while (running()) step();
}

} // namespace zarrow::platform
