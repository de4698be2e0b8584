#pragma once

#include "platform/core/Event.h"
#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow {

// The book selection's events: the book now in front ([name, enabled, unlocked, level]) and a confirmed book
// (none from the carrousel's cover tap, [key, level] from the selector).
class NewBooksEvent : public platform::Event {
public:
    static inline const std::string SELECT_BOOK = "SELECT_BOOK";
    static inline const std::string CONFIRMATION_BOOK = "CONFIRMATION_BOOK";

    explicit NewBooksEvent(std::string type, platform::ObjectValue params = platform::ObjectValue::array())
        : Event(std::move(type)), m_params(std::move(params)) {}
    const platform::ObjectValue& params() const { return m_params; }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<NewBooksEvent>(*this); }

private:
    platform::ObjectValue m_params;
};

} // namespace zarrow
