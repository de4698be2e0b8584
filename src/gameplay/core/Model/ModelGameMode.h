#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zarrow {

class ScoreManager;

class GameModeLockedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The level's game mode; this base is the magic mode (free the prize). endGame adds the end bonus, decides win or
// lose and appends exactly one record. Every mode also needs the first star score.
class ModelGameMode {
public:
    virtual ~ModelGameMode() = default;

    virtual void endGame(const std::string& loseConditionName, ModelCommandList& commands);
    virtual const std::string& mode() const { return m_mode; }
    virtual void setMode(const std::string& mode) { m_mode = mode; }
    int32_t modeGoal() const { return m_modeGoal; }
    void setModeGoal(int32_t v) { m_modeGoal = v; }
    bool magicObjectFreed() const { return m_magicObjectFreed; }
    void setMagicObjectFreed(bool v) { m_magicObjectFreed = v; }
    void setForceWin(bool v) { m_forceWin = v; }

protected:
    // The running level's scoring, with the end bonus added (once per level).
    static ScoreManager& scoreWithBonus();
    // The star score at index, or 0 when the level has fewer.
    static int32_t starScore(const ScoreManager& score, int32_t index);
    // Moves or whole seconds left, and the percentage of the board cleared.
    static int32_t left();
    static int32_t cleared();

    bool m_forceWin = false;

private:
    std::string m_mode = "magic";
    int32_t m_modeGoal = 0;
    bool m_magicObjectFreed = false;
};

} // namespace zarrow
