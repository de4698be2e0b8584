#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A potions level won: the lose condition's name, what is left and the percentage cleared.
class PotionsModeLevelCompletedCommand : public ModelCommand {
public:
    static inline const std::string NAME = "PotionsLevelCompleted";

    PotionsModeLevelCompletedCommand(std::string condition, int32_t left, int32_t cleared)
        : ModelCommand(NAME), m_condition(std::move(condition)), m_left(left), m_cleared(cleared) {}

    const std::string& condition() const { return m_condition; }
    int32_t left() const { return m_left; }
    int32_t cleared() const { return m_cleared; }

private:
    std::string m_condition;
    int32_t m_left;
    int32_t m_cleared;
};

} // namespace zarrow
