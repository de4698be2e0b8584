#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The level is won: moves or whole seconds left, the percentage of the board cleared, the lose condition's name.
class WinCommand : public ModelCommand {
public:
    static inline const std::string NAME = "WinCommand";

    WinCommand(int32_t left, int32_t cleared, std::string condition)
        : ModelCommand(NAME), m_left(left), m_cleared(cleared), m_condition(std::move(condition)) {}

    int32_t left() const { return m_left; }
    int32_t cleared() const { return m_cleared; }
    const std::string& condition() const { return m_condition; }

private:
    int32_t m_left;
    int32_t m_cleared;
    std::string m_condition;
};

} // namespace zarrow
