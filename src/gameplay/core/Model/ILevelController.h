#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zarrow {

class BoosterType;
class IPets;
class LoseCondition;

// What the model and the level's rules ask of the running level's gameplay controller.
class ILevelController {
public:
    virtual ~ILevelController() = default;
    // The level's lose condition; null until the level-start record has been handled.
    virtual LoseCondition* loseCondition() = 0;
    // The level's pets mode; it answers "no pet" unless the level is a pets level.
    virtual IPets& pets() = 0;
    // The cells that accept input: none means every cell, an empty list no cell.
    virtual void setInputMask(const std::optional<std::vector<GridPoint>>& cells) = 0;
    // The game is to end once the board has settled; acts only while the game is active.
    virtual void finishGame() = 0;
    // Hands records made outside an instruction to the handler chain.
    virtual void processCommands(const ModelCommandList& commands) = 0;
    // The level's stock of a booster: set it (appending its stock record), or ask whether any is left.
    virtual void setStock(const BoosterType& type, int32_t amount, ModelCommandList& commands) = 0;
    virtual bool hasStock(const BoosterType& type) = 0;
    // Runs `call` once, `seconds` later on the level's animation clock (while an effect plays out).
    virtual void callLater(double seconds, std::function<void()> call) = 0;
};

} // namespace zarrow
