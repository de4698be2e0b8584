#pragma once

#include "gameplay/core/Model/ModelGameMode.h"

namespace zarrow {

// Reach a number of stars (1 to the level's number of star scores).
class ScoreModelGameMode : public ModelGameMode {
public:
    explicit ScoreModelGameMode(int32_t goalStars) : m_goalStars(goalStars) {}

    void endGame(const std::string& loseConditionName, ModelCommandList& commands) override;
    const std::string& mode() const override;
    void setMode(const std::string&) override {
        throw GameModeLockedError("Can't change the game mode of ScoreGameMode");
    }
    int32_t goalStars() const { return m_goalStars; }

private:
    int32_t m_goalStars;
};

} // namespace zarrow
