#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The level's game mode; this base is the magic mode (free the prize). endGame decides win or lose and appends
// exactly one record.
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
    bool m_forceWin = false;

private:
    std::string m_mode = "magic";
    int32_t m_modeGoal = 0;
    bool m_magicObjectFreed = false;
};

} // namespace zarrow
