/*
 * Carries a width and height fixed at construction under the RESIZE type; clone() copies the full
 * ResizeEvent, so a copy held as a plain Event keeps its size.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/display/DisplayEvent.h"

#include <memory>

namespace zarrow::platform {

// RESIZE, with the new size.
class ResizeEvent : public Event {
public:
    ResizeEvent(double width, double height) : Event(DisplayEvent::RESIZE), m_width(width), m_height(height) {}
    double width() const { return m_width; }
    double height() const { return m_height; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<ResizeEvent>(*this); }

private:
    double m_width;
    double m_height;
};

} // namespace zarrow::platform
