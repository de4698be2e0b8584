/*
 * Carries the frame time to ENTER_FRAME listeners; clone() copies through the concrete type, so a
 * copy held as a plain Event still has its passedTime.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/display/DisplayEvent.h"

#include <memory>

namespace zarrow::platform {

// ENTER_FRAME, with the seconds since the previous frame.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(DisplayEvent::ENTER_FRAME), m_passedTime(passedTime) {}
    double passedTime() const { return m_passedTime; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<EnterFrameEvent>(*this); }

private:
    double m_passedTime;
};

} // namespace zarrow::platform
