#pragma once

#include "platform/core/Event.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"

#include <optional>
#include <vector>

namespace zarrow::platform {

// "touch": sent, bubbling, to the target of every touch that changed, carrying every current touch. An object
// finds its own with getTouch(this); a hover pointer that has left an object reaches it one last time without a
// touch of its own.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(DisplayEvent::TOUCH, true), m_touches(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return m_touches; }
    // The first touch whose target is `target` or inside it, in the given phase when one is given.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                          int32_t id = -1) const;
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

private:
    std::vector<Touch> m_touches;
};

} // namespace zarrow::platform
