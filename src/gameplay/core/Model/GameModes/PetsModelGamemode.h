#pragma once

#include "gameplay/core/Model/ModelGameMode.h"

namespace zarrow {

// Rescue the level's pets; the goal and the counts live in the controller's pets mode.
class PetsModelGamemode : public ModelGameMode {
public:
    static constexpr double FREE_OBJECT_DELAY = 3.1;
    static constexpr double DISPLAY_END_DELAY = 6;

    void endGame(const std::string& loseConditionName, ModelCommandList& commands) override;
    const std::string& mode() const override;
    void setMode(const std::string&) override {
        throw GameModeLockedError("Can't change the game mode of PetsGameMode");
    }
};

} // namespace zarrow
