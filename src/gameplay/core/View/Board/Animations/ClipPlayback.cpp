/*
 * Ties a clip's scheduler entry, layer and COMPLETE listener together so that they are taken up
 * and given back as one. A set m_clip marks a run in progress, and finish() undoes what start()
 * did.
 */
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

void ClipPlayback::start(std::shared_ptr<platform::MovieClip> clip, platform::Container* layer,
                         std::function<void()> onEnd) {
    // An earlier run is ended first, without its end call; a null clip therefore just stops the
    // playback.
    finish();
    if (!clip) return;
    m_clip = std::move(clip);
    m_onLayer = layer != nullptr;
    if (layer) layer->addChild(m_clip);
    m_listener = platform::EventListener([this, onEnd = std::move(onEnd)](platform::Event&) {
        // finish() drops this listener: keep what runs after it.
        const std::function<void()> end = onEnd;
        // Cleaning up before the end call lets that call start another clip on this same playback.
        finish();
        if (end) end();
    });
    m_clip->addEventListener(platform::DisplayEvent::COMPLETE, m_listener);
    platform::Scheduler::i().add(m_clip);
    m_clip->play();
}

void ClipPlayback::finish() {
    if (!m_clip) return;
    std::shared_ptr<platform::MovieClip> clip = std::move(m_clip);
    clip->removeEventListener(platform::DisplayEvent::COMPLETE, m_listener);
    m_listener = {};
    platform::Scheduler::i().remove(clip.get());
    // A clip started without a layer keeps whatever parent it has.
    if (m_onLayer) clip->removeFromParent();
    m_onLayer = false;
}

} // namespace zarrow
