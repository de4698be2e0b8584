#pragma once

#include "platform/core/EventListener.h"

#include <functional>
#include <memory>

namespace zarrow::platform {
class Container;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

// One run of a clip on the animation scheduler: the clip is started (on a layer when one is given) and `onEnd` runs
// when its frames have played through once; the clip then leaves the scheduler and that layer. A playback that goes
// first takes the clip off both and stops listening, so no call reaches its owner afterwards.
class ClipPlayback {
public:
    ClipPlayback() = default;
    ~ClipPlayback() { finish(); }
    ClipPlayback(const ClipPlayback&) = delete;
    ClipPlayback& operator=(const ClipPlayback&) = delete;

    void start(std::shared_ptr<platform::MovieClip> clip, platform::Container* layer, std::function<void()> onEnd);
    // Off the scheduler (and the layer it was put on); no end call.
    void finish();
    bool running() const { return static_cast<bool>(m_clip); }

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    bool m_onLayer = false;
    platform::EventListener m_listener;
};

} // namespace zarrow
