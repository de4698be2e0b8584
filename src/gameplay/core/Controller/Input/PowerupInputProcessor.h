#pragma once

#include <cstdint>

namespace zarrow {

class BoardTile;

// The targeted boosters: which one is armed, which cells it may strike, and posting its instruction.
class PowerupInputProcessor {
public:
    void activateHammer() { m_hammerActivated = true; }
    void activateMachine() { m_machineActivated = true; }
    void deactivatePowerups() {
        m_hammerActivated = false;
        m_machineActivated = false;
    }
    bool isAnyPowerupActive() const { return m_hammerActivated || m_machineActivated; }
    bool hammerActivated() const { return m_hammerActivated; }
    bool machineActivated() const { return m_machineActivated; }

    bool isPowerupValid(const BoardTile& tile) const;
    // False outside the board.
    bool isPowerupValidGrid(int32_t x, int32_t y) const;
    // Posts the armed booster's instruction for the cell; true when one was posted.
    bool powerupExecuted(int32_t x, int32_t y);

private:
    bool m_hammerActivated = false;
    bool m_machineActivated = false;
};

} // namespace zarrow
