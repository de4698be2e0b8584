#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace zarrow {

// A scrollbar moved or came to rest; every scrollbar sends on the global bus.
class ScrollEvent : public platform::Event {
public:
    static inline const std::string SCROLL_MOVED = "scroll.moved";
    static inline const std::string SCROLL_STOPPED = "scroll.stopped";

    explicit ScrollEvent(std::string type, std::any params = {}) : Event(std::move(type), false, false, std::move(params)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ScrollEvent>(*this); }
};

} // namespace zarrow
