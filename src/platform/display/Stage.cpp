/*
 * Keeps the stage's size, colour and current touches, and turns pointer, wheel and time input into
 * events for display objects. handleTouch() updates m_touches, gathers the objects concerned and
 * leaves the sending to dispatchTouches(). A press keeps its target until it ends, while a hover
 * looks for a new one on each move. The setters mark a display change only when the value differs.
 */
#include "platform/display/Stage.h"

#include "platform/core/Clock.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/FrameListeners.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"
#include "platform/display/WakeRequests.h"

#include <algorithm>
#include <cmath>

namespace zarrow::platform {

Stage::Stage(double width, double height, uint32_t color) : m_width(width), m_height(height), m_color(color) {
    markAsStage();
}

void Stage::setStageWidth(double w) {
    if (w == m_width) return;
    m_width = w;
    DisplayChanges::mark();
}

void Stage::setStageHeight(double h) {
    if (h == m_height) return;
    m_height = h;
    DisplayChanges::mark();
}

void Stage::setColor(uint32_t rgb) {
    if (rgb == m_color) return;
    m_color = rgb;
    DisplayChanges::mark();
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // The edges belong to the stage: at width 800, x 800 still hits and 801 does not. A point
    // inside that misses every child hits the stage itself.
    if (local.x < 0 || local.y < 0 || local.x > m_width || local.y > m_height) return nullptr;
    DisplayObject* hit = Container::hitTest(local);
    return hit ? hit : this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transform(Rectangle(0, 0, m_width, m_height));
}

std::shared_ptr<DisplayObject> Stage::targetAt(double x, double y) {
    DisplayObject* hit = hitTest({x, y});
    if (!hit) return nullptr;
    // An object that no shared_ptr owns cannot be a target.
    if (auto held = hit->weak_from_this().lock()) return held;
    return nullptr;
}

void Stage::handleTouch(int32_t id, TouchPhase phase, double x, double y, double timestamp) {
    // A negative timestamp stands for the present: 1500 ms on the clock gives 1.5.
    if (timestamp < 0) timestamp = double(Clock::i().timerMs()) / 1000.0;
    // Listeners get the whole list, so the other touches must not still show the phase of an
    // earlier call.
    for (Touch& t : m_touches) t.setPhase(TouchPhase::Stationary);
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.id() == id; });
    std::vector<std::shared_ptr<DisplayObject>> targets;
    auto addTarget = [&targets](const std::shared_ptr<DisplayObject>& t) {
        if (t && std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
    };

    switch (phase) {
    case TouchPhase::Began: {
        if (it != m_touches.end()) {
            addTarget(it->targetHandle().lock()); // a hover target hears that the pointer now presses
            m_touches.erase(it);
        }
        Touch t(id, TouchPhase::Began, x, y);
        t.setTimestamp(timestamp);
        // Each tap is compared with the one just before it, not with the first, so quick taps
        // close together count 1, 2, 3. A negative m_lastTapTime rules a multitap out.
        bool multi = m_lastTapTime >= 0 && timestamp - m_lastTapTime <= MULTITAP_TIME &&
                     std::hypot(x - m_lastTapX, y - m_lastTapY) <= MULTITAP_DISTANCE;
        t.setTapCount(multi ? m_lastTapCount + 1 : 1);
        m_lastTapTime = timestamp;
        m_lastTapX = x;
        m_lastTapY = y;
        m_lastTapCount = t.tapCount();
        auto target = targetAt(x, y);
        t.setTarget(target);
        m_touches.push_back(t);
        addTarget(target);
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Ended: {
        // A press has a tap count of at least 1, so 0 marks a hover.
        if (it == m_touches.end() || it->tapCount() == 0) return; // no press to move or end
        it->setPosition(x, y);
        it->setTimestamp(timestamp);
        it->setPhase(phase);
        // The target of the press hears this even when the pointer has left it. If the object is
        // gone, nobody does.
        addTarget(it->targetHandle().lock());
        break;
    }
    case TouchPhase::Hover: {
        if (it != m_touches.end() && it->tapCount() > 0) return; // a pressed pointer does not hover
        if (it == m_touches.end()) {
            m_touches.emplace_back(id, TouchPhase::Hover, x, y);
            it = m_touches.end() - 1;
        } else {
            it->setPosition(x, y);
        }
        auto target = targetAt(x, y);
        // Fetched before setTarget() replaces it.
        auto previous = it->targetHandle().lock();
        it->setPhase(TouchPhase::Hover);
        it->setTimestamp(timestamp);
        it->setTarget(target);
        addTarget(target);
        addTarget(previous); // the object the pointer left hears it one last time
        break;
    }
    case TouchPhase::Stationary:
        return;
    }
    dispatchTouches(targets);
    // Ended touches go only after the dispatch, so that listeners still see them end. The search
    // starts afresh because a listener may have changed m_touches.
    m_touches.erase(std::remove_if(m_touches.begin(), m_touches.end(),
                                   [](const Touch& t) { return t.phase() == TouchPhase::Ended; }),
                    m_touches.end());
}

void Stage::dispatchTouches(const std::vector<std::shared_ptr<DisplayObject>>& targets) {
    for (const auto& target : targets) {
        // A listener may dispose of a target later in the list; the shared pointers keep it valid
        // for this test.
        if (target->isDisposed()) continue;
        TouchEvent event(m_touches);
        target->dispatchEvent(event);
    }
}

void Stage::handleWheel(double x, double y, double steps) {
    auto target = targetAt(x, y);
    if (!target || target->isDisposed()) return;
    WheelEvent event({x, y}, steps);
    target->dispatchEvent(event);
}

void Stage::cancelTouches() { m_touches.clear(); }

// While at least one listener hears the event, the next frame is requested at once; with none,
// this requests nothing.
void Stage::advanceTime(double passedSeconds) {
    EnterFrameEvent event(passedSeconds);
    // The listeners are known: the frame walks them, not the whole tree.
    if (deliver(event, FrameListeners::on(*this)) > 0) WakeRequests::within(0);
}

} // namespace zarrow::platform
