#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class ModelCommand;

// The level's limit of moves or seconds: counts down, shows what is left, closes the board and asks the controller
// to end the game when nothing is left, and takes extensions.
class LoseCondition {
public:
    static inline const std::string TIME = "Time";
    static inline const std::string MOVES = "Moves";

    virtual ~LoseCondition() = default;
    virtual const std::string& name() const = 0;
    // A player move that counts has been made.
    virtual void informMove() = 0;
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool paused() const { return m_paused; }
    // The per-frame step: shows what is left and, once nothing is, closes the input and finishes the game.
    virtual void update(double elapsedSeconds, ModelCommandList& commands) = 0;
    virtual int32_t getLimit() const = 0;
    virtual int32_t getWarning() const = 0;
    // Moves left, or whole seconds left.
    virtual int32_t getLeft() const = 0;
    // Moves made (0 for time).
    virtual int32_t getCount() const = 0;
    // End bonus per unit left.
    virtual int32_t bonusPoints() const = 0;
    // Adds moves or seconds; the record is made only when asked for.
    virtual std::shared_ptr<ModelCommand> extendCondition(int32_t amount, bool emitRecord) = 0;

protected:
    // No cell accepts input and the controller is asked to end the game.
    static void closeGame();

private:
    bool m_paused = false;
};

} // namespace zarrow
