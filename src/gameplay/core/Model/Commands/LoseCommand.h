#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The level is lost; magicObjectFeed tells that the mode's goal was reached (lost on score alone).
class LoseCommand : public ModelCommand {
public:
    static inline const std::string NAME = "LoseCommand";

    LoseCommand(std::string condition, bool magicObjectFeed, int32_t targetScore)
        : ModelCommand(NAME), m_condition(std::move(condition)), m_magicObjectFeed(magicObjectFeed),
          m_targetScore(targetScore) {}

    const std::string& condition() const { return m_condition; }
    bool magicObjectFeed() const { return m_magicObjectFeed; }
    int32_t targetScore() const { return m_targetScore; }

private:
    std::string m_condition;
    bool m_magicObjectFeed;
    int32_t m_targetScore;
};

} // namespace zarrow
