#pragma once

#include "gameplay/core/Controller/PavinaStarTimer.h"
#include "gameplay/core/util/Bounds.h"
#include "gameplay/core/util/GridPoint.h"

#include <vector>

namespace zarrow {

class ILevelController;
class TileVO;

// The level's wand-star timers. Only stars inside the model's processing window charge.
class PavinaStarTimers {
public:
    explicit PavinaStarTimers(ILevelController& controller) : m_controller(controller) {}

    // One timer per wand-star cell, in order.
    void init(const std::vector<GridPoint>& cells);
    // Seconds of an active game's frame.
    void update(double dt);
    // The star of the tile was matched: its timer goes.
    void remove(const TileVO& tile);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool paused() const { return m_paused; }

    const std::vector<PavinaStarTimer>& timers() const { return m_timers; }
    // The processing window read at the last update.
    const Bounds& bounds() const { return m_bounds; }

private:
    ILevelController& m_controller;
    std::vector<PavinaStarTimer> m_timers;
    Bounds m_bounds;
    bool m_paused = false;
};

} // namespace zarrow
