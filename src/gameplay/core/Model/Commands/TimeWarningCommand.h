#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

// Part of the vocabulary; no model operation makes it and the controller has no handler for it.
class TimeWarningCommand : public ModelCommand {
public:
    static inline const std::string NAME = "timeWarning";

    explicit TimeWarningCommand(int32_t timeLeft) : ModelCommand(NAME), m_timeLeft(timeLeft) {}
    int32_t timeLeft() const { return m_timeLeft; }

private:
    int32_t m_timeLeft;
};

} // namespace zarrow
