#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace zarrow {

// Sent by a frame sprite when it enters a frame labelled "@word"; frameLabel is the word. Pooled: listeners must not
// keep the event.
class FrameEvent : public platform::Event {
public:
    static inline const std::string ANIMATION_FRAME_EVENT = "animationFrameEvent";

    explicit FrameEvent(std::string type) : Event(std::move(type), false) {}

    std::string frameLabel;

    static std::unique_ptr<FrameEvent> fromPool(const std::string& type);
    static void toPool(std::unique_ptr<FrameEvent> event);
    static size_t poolSize();

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<FrameEvent>(*this); }
};

} // namespace zarrow
