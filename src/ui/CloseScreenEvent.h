#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace zarrow {

// Asks the screen on top of the stack (or, in a level, the level's exit offer) to close.
class CloseScreenEvent : public platform::Event {
public:
    static inline const std::string CLOSE_EVENT = "CLOSE_EVENT";

    explicit CloseScreenEvent(std::string type, std::any params = {}) : Event(std::move(type), false, false, params) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<CloseScreenEvent>(*this); }
};

} // namespace zarrow
