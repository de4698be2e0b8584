#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A tutorial event that carries the number of the goal reached.
class TutorialValueEvent : public ViewEvent {
public:
    TutorialValueEvent(std::string type, int32_t value) : ViewEvent(std::move(type)), m_value(value) {}
    int32_t value() const { return m_value; }

private:
    int32_t m_value;
};

} // namespace zarrow
