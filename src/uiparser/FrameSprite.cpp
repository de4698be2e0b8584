/*
 * Plays a clip by swapping which registered instances are its children. The scheduler drives
 * advanceTime, which turns elapsed time into calls of setCurrentFrame; that shows the frame's
 * record through the frame manager and announces labels starting with "@". Frames and instances
 * have to be registered before init, because showing a frame without records does nothing and
 * unregistered targets are skipped. Nested clips follow their parent through s_playheadAction,
 * which is raised around each add or remove of a frame change.
 */
#include "uiparser/FrameSprite.h"
#include "platform/core/ResetRegistry.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "uiparser/FrameEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarrow {

using platform::DisplayObject;
using platform::Event;

bool FrameSprite::s_playheadAction = false;

FrameSprite::FrameSprite(double fps) { setFps(fps); }

FrameSprite::~FrameSprite() = default;

void FrameSprite::setFrameSpriteRawData(platform::ObjectValue* frames) { m_frames.setData(frames); }

void FrameSprite::addFrame(const FrameInfo& info) { m_frames.addFrameInfo(info); }

void FrameSprite::removeFrame(const FrameSelector& frame) {
    int32_t n = resolveFrame(frame);
    if (n == 0) return;
    if (n == m_currentFrame) {
        prevFrame();
    } else {
        int32_t current = m_currentFrame;
        m_currentFrame = 0;
        showFrame(current);
        m_currentFrame = current;
    }
    m_frames.removeFrame(n - 1);
}

std::vector<FrameInfo> FrameSprite::frameInfos() const { return m_frames.getFrameInfoData(); }

void FrameSprite::setFrameInfos(const std::vector<FrameInfo>& infos) { m_frames.setFrameInfoData(infos); }

void FrameSprite::addInstance(const std::shared_ptr<DisplayObject>& instance) {
    if (!instance) return;
    std::string full = instance->name();
    if (m_instances.count(full)) return;
    // The display name is cut below, so this reverse lookup is what still leads from an object to
    // its full name. "icon$2" is shown as "icon" but stays registered as "icon$2".
    m_instanceNames[instance.get()] = full;
    m_instances.emplace(full, instance);
    if (auto cut = full.find('$'); cut != std::string::npos) instance->setName(full.substr(0, cut));
}

std::shared_ptr<DisplayObject> FrameSprite::getInstance(const std::string& fullName) const {
    auto it = m_instances.find(fullName);
    return it == m_instances.end() ? nullptr : it->second;
}

const std::string* FrameSprite::instanceNameOf(const DisplayObject* object) const {
    auto it = m_instanceNames.find(object);
    return it == m_instanceNames.end() ? nullptr : &it->second;
}

void FrameSprite::setLabelToFrame(const std::string& label, const FrameSelector& frame) {
    int32_t n = resolveFrame(frame);
    if (n != 0) m_labels[n] = label;
}

int32_t FrameSprite::resolveFrame(const FrameSelector& frame) const {
    if (frame.isNone()) return 0;
    if (frame.isLabel()) {
        // The map is ordered by frame number, so the lowest frame wins when two share a label.
        for (const auto& [n, label] : m_labels)
            if (label == frame.label()) return n;
        return 0;
    }
    int32_t total = totalFrames();
    if (total == 0) return 0;
    // Out-of-range numbers go to the nearest end and fractions are dropped: with 10 frames, -3
    // gives 1, 2.9 gives 2 and 99 gives 10.
    double n = std::trunc(std::clamp(frame.number(), 1.0, static_cast<double>(total)));
    return static_cast<int32_t>(n);
}

void FrameSprite::init() {
    gotoAndStop(1);
    followParentTimeline();
}

void FrameSprite::followParentTimeline() {
    // A second init must not add the listeners again.
    if (m_following) return;
    m_following = true;
    addEventListener(platform::DisplayEvent::ADDED, [this](Event& e) {
        // Skips events whose target is another object, such as a child.
        if (e.target() != this) return;
        // An add made outside a frame change leaves the playhead alone.
        if (s_playheadAction) gotoAndPlay(1);
    });
    addEventListener(platform::DisplayEvent::REMOVED, [this](Event& e) {
        if (e.target() != this) return;
        if (s_playheadAction)
            gotoAndStop(1);
        else
            stop();
    });
}

void FrameSprite::gotoAndStop(const FrameSelector& frame) {
    // Stopping comes before the lookup, so a selector that names no frame still halts the clip
    // where it is. With gotoAndPlay it then plays on from there.
    stop();
    int32_t n = resolveFrame(frame);
    if (n != 0) setCurrentFrame(n);
}

void FrameSprite::gotoAndPlay(const FrameSelector& frame) {
    gotoAndStop(frame);
    play();
}

platform::Scheduler& FrameSprite::activeScheduler() const {
    return m_scheduler ? *m_scheduler : platform::Scheduler::i();
}

void FrameSprite::play() {
    if (m_playing || isDisposed()) return;
    m_playing = true;
    // shared_from_this needs the sprite to be held by a shared_ptr already, so play cannot be
    // called from a constructor.
    activeScheduler().add(std::shared_ptr<platform::Animatable>(
        std::static_pointer_cast<FrameSprite>(shared_from_this())));
}

void FrameSprite::stop() {
    if (!m_playing) return;
    m_playing = false;
    activeScheduler().remove(this);
}

void FrameSprite::nextFrame() { gotoAndStop(m_currentFrame + 1); }

// On frame 1 this passes 0, which names no frame, so the clip only stops.
void FrameSprite::prevFrame() { gotoAndStop(m_currentFrame - 1); }

void FrameSprite::advanceTime(double seconds) {
    if (!m_playing || totalFrames() == 0) return;
    m_currentTime += seconds;
    // One long step can pass several frames. At 24 fps a frame lasts about 0.0417 s, so 0.1 s from
    // zero moves two frames and keeps about 0.0167 s for the next call.
    while (m_currentTime > m_frameTime) {
        m_currentTime -= m_frameTime;
        if (m_currentFrame >= totalFrames()) {
            if (m_loop) {
                setCurrentFrame(1);
            } else {
                dispatchEventWith(platform::DisplayEvent::COMPLETE, false);
                stop();
            }
        } else {
            setCurrentFrame(m_currentFrame + 1);
        }
        // A listener run by the frame change, or the stop above, may have ended playback; the
        // remaining time must not move the clip further.
        if (!m_playing) break;
    }
}

double FrameSprite::dueIn() const {
    // Infinity means no change is coming. A single frame without loop is still timed, since
    // COMPLETE has to be sent when it ends.
    if (!m_playing || isDisposed() || totalFrames() == 0 || (totalFrames() == 1 && m_loop)) {
        return std::numeric_limits<double>::infinity();
    }
    return std::max(0.0, m_frameTime - m_currentTime);
}

void FrameSprite::setCurrentFrame(int32_t frame) {
    int32_t total = totalFrames();
    if (total == 0) return;
    frame = std::clamp(frame, 1, total);
    // Setting the frame already shown neither rebuilds the children nor repeats its label event.
    if (frame == m_currentFrame) return;
    // Stored before showing, so listeners run by the change read the new number.
    m_currentFrame = frame;
    showFrame(frame);
    auto label = m_labels.find(frame);
    if (label != m_labels.end() && !label->second.empty() && label->second[0] == '@') {
        auto event = FrameEvent::fromPool(FrameEvent::ANIMATION_FRAME_EVENT);
        // "@open" is sent as "open".
        event->frameLabel = label->second.substr(1);
        dispatchEvent(*event);
        // Given back only after dispatch; a nested frame change in a listener thus takes a
        // different event.
        FrameEvent::toPool(std::move(event));
    }
}

void FrameSprite::showFrame(int32_t frame) { m_frames.addInstancesToSpriteInFrame(frame - 1, *this, m_instances); }

std::optional<std::string> FrameSprite::currentFrameLabel() const {
    auto it = m_labels.find(m_currentFrame);
    if (it == m_labels.end()) return std::nullopt;
    return it->second;
}

void FrameSprite::setFps(double fps) {
    // Zero, negative and NaN rates become 1, which keeps the division below defined.
    m_fps = fps <= 0 || std::isnan(fps) ? 1 : fps;
    m_frameTime = 1.0 / m_fps;
}

void FrameSprite::setScheduler(platform::Scheduler* scheduler) {
    platform::Scheduler& next = scheduler ? *scheduler : platform::Scheduler::i();
    // activeScheduler still answers with the old one here, so a playing clip has to be moved
    // before m_scheduler is assigned.
    if (m_playing && &next != &activeScheduler()) {
        activeScheduler().remove(this);
        next.add(std::shared_ptr<platform::Animatable>(std::static_pointer_cast<FrameSprite>(shared_from_this())));
    }
    m_scheduler = scheduler;
}

void FrameSprite::dispose() {
    if (isDisposed()) return;
    stop();
    // Instances the current frame does not show are disposed too.
    auto instances = std::move(m_instances);
    // A moved-from map has no guaranteed contents, hence the clear. The local map keeps the
    // instances alive until the loop below has disposed them.
    m_instances.clear();
    m_instanceNames.clear();
    Container::dispose();
    for (auto& [name, instance] : instances) instance->dispose();
}

} // namespace zarrow

namespace {
// A run chooses it at start.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Playhead action",
    [] {
        // The flag is static; left at true, it would make ordinary adds and removes restart or
        // rewind following clips.
        zarrow::FrameSprite::s_playheadAction = false;
    });
} // namespace
