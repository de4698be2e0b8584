#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>

namespace zarrow {

class ILevelController;

// One wand star's bubble clock: every DELAY seconds it charges, it asks the model for a rock cell near the star and
// hands the bubble's record to the controller.
class PavinaStarTimer {
public:
    static constexpr double DELAY = 3;
    static constexpr int32_t RADIUS = 8;
    static constexpr int32_t MAX_TRIES = 5;

    PavinaStarTimer(ILevelController& controller, GridPoint tile);

    // Time beyond the delay is dropped: every attempt restarts the clock from 0, sent or not.
    void update(double dt);

    const GridPoint& tile() const { return m_tile; }
    int32_t row() const { return m_tile.y; }
    int32_t column() const { return m_tile.x; }
    double elapsed() const { return m_elapsed; }
    // The cell of the last bubble sent; (-1, -1) before the first.
    const GridPoint& lastTarget() const { return m_lastTarget; }

private:
    ILevelController* m_controller;
    GridPoint m_tile;
    double m_elapsed = 0;
    GridPoint m_lastTarget{-1, -1};
};

} // namespace zarrow
