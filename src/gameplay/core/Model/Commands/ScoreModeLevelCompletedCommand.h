/*
 * Carries one text, moved in at construction and fixed from then on. Dispatch goes by NAME, whose
 * text "SMLevelCompleted" differs from the class name.
 */
#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <string>

namespace zarrow {

// A score level reached its goal stars.
class ScoreModeLevelCompletedCommand : public ModelCommand {
public:
    static inline const std::string NAME = "SMLevelCompleted";

    explicit ScoreModeLevelCompletedCommand(std::string condition) : ModelCommand(NAME), m_condition(std::move(condition)) {}
    const std::string& condition() const { return m_condition; }

private:
    std::string m_condition;
};

} // namespace zarrow
