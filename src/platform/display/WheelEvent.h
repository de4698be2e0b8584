#pragma once

#include "platform/core/Event.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Point.h"

#include <memory>

namespace zarrow::platform {

// "wheel": sent, bubbling, to the object under the pointer when the mouse wheel turns. `steps` counts the wheel's
// notches (fractions from a smooth wheel or a touchpad): positive turned away from the player, negative toward.
class WheelEvent : public Event {
public:
    WheelEvent(Point stagePosition, double steps)
        : Event(DisplayEvent::WHEEL, true), m_stagePosition(stagePosition), m_steps(steps) {}

    // The pointer, in stage coordinates.
    const Point& stagePosition() const { return m_stagePosition; }
    double steps() const { return m_steps; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<WheelEvent>(*this); }

private:
    Point m_stagePosition;
    double m_steps;
};

} // namespace zarrow::platform
