#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class LoseCondition;

// The level-start record, filled by the level parser. This holds what the model reads of it; the level set-up adds
// the rest of the level's start data.
class InitializationCommand : public ModelCommand {
public:
    static inline const std::string NAME = "InitializationCommand";

    InitializationCommand(int32_t stage, int32_t level) : ModelCommand(NAME), m_stage(stage), m_level(level) {}

    int32_t stage() const { return m_stage; }
    int32_t level() const { return m_level; }
    const std::vector<int32_t>& starScores() const { return m_starScores; }
    void setStarScores(std::vector<int32_t> v) { m_starScores = std::move(v); }
    int32_t maxScore() const { return m_maxScore; }
    void setMaxScore(int32_t v) { m_maxScore = v; }
    const std::shared_ptr<LoseCondition>& loseCondition() const { return m_loseCondition; }
    void setLoseCondition(std::shared_ptr<LoseCondition> v) { m_loseCondition = std::move(v); }

private:
    int32_t m_stage;
    int32_t m_level;
    std::vector<int32_t> m_starScores;
    int32_t m_maxScore = 0;
    std::shared_ptr<LoseCondition> m_loseCondition;
};

} // namespace zarrow
