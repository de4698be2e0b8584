#pragma once

#include <limits>

namespace zarrow {

class ControllerManager;

// Decides when a finished game has settled: nothing has moved for a while, or the waiting budget is spent.
class EndGameHelper {
public:
    static constexpr double STATIONARY_TIME_TO_END = 2;
    static constexpr double WAITING_BUDGET = 8.75;

    // Something moved on the board.
    void adviceActivity();
    // Charges this frame to the budget while the game is finished; true once the board has settled.
    bool gameEnded(ControllerManager& controller);
    // A game played on after its end waits afresh for its next end.
    void restart();

    double budget() const { return m_budget; }
    double lastActivityMs() const { return m_lastActivityMs; }

private:
    double m_lastActivityMs = std::numeric_limits<double>::infinity();
    double m_budget = WAITING_BUDGET;
};

} // namespace zarrow
