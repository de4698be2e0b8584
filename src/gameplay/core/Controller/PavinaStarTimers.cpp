#include "gameplay/core/Controller/PavinaStarTimers.h"

#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/TileVO.h"

#include <algorithm>

namespace zarrow {

void PavinaStarTimers::init(const std::vector<GridPoint>& cells) {
    m_timers.clear();
    for (const GridPoint& cell : cells) m_timers.emplace_back(m_controller, cell);
    m_paused = false;
}

void PavinaStarTimers::update(double dt) {
    if (m_paused) return;
    m_bounds = ModelManager::current().board().getProcessingBounds();
    // By index, so that the list may shrink while a bubble's record runs through the handler chain.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (m_bounds.contains(m_timers[i].tile())) m_timers[i].update(dt);
    }
}

void PavinaStarTimers::remove(const TileVO& tile) {
    auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](const PavinaStarTimer& timer) {
        return timer.row() == tile.yPosition() && timer.column() == tile.xPosition();
    });
    if (found != m_timers.end()) m_timers.erase(found);
}

} // namespace zarrow
