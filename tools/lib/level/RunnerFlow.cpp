#include "level/RunnerFlow.h"

#include "gameplay/core/Controller/ControllerManager.h"

namespace zarrow {

namespace {
constexpr uint8_t WATCHED = 1;
constexpr uint8_t REPORTED = 2;
} // namespace

RunnerFlow::RunnerFlow(FloodReport report) : m_report(std::move(report)) {
    if (!m_report)
        m_report = [](int32_t row, int32_t column) {
            if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->floodTile(row, column);
        };
}

void RunnerFlow::init(int32_t row, int32_t column, int32_t rows, int32_t columns) {
    if (m_grid) return;
    m_rows = rows < 0 ? 0 : rows;
    m_columns = columns < 0 ? 0 : columns;
    m_grid = std::make_unique<FlowGrid>(m_rows, m_columns);
    m_grid->initMagic(row, column);
    m_tiles.assign(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns), 0);
    watch(row, column);
    m_alive = false;
    m_sinceTick = 0;
    // The first tick runs at once: the magic tile is reported at the start.
    tick();
}

void RunnerFlow::breakTile(int32_t row, int32_t column) {
    if (!m_grid) return;
    m_grid->breakTile(row, column);
    watch(row, column);
}

void RunnerFlow::initMagic(int32_t row, int32_t column) {
    if (m_grid) m_grid->initMagic(row, column);
}

void RunnerFlow::watch(int32_t row, int32_t column) {
    if (!onBoard(row, column) || m_tiles[slot(row, column)]) return;
    m_tiles[slot(row, column)] = WATCHED;
    // Full at its opening (the magic tile) counts as full on the tick before.
    m_watched.push_back({row, column, m_grid->tileFull(row, column)});
}

bool RunnerFlow::flooded(int32_t row, int32_t column) const {
    return m_grid && onBoard(row, column) && m_tiles[slot(row, column)] == REPORTED;
}

void RunnerFlow::advance(double dt) {
    if (!m_grid) return;
    // Each tick asks for the next one 0.08 s later, so ticks fall on the first frame at or past it.
    m_sinceTick += dt;
    if (m_sinceTick < TICK) return;
    m_sinceTick = 0;
    tick();
}

void RunnerFlow::tick() {
    for (size_t i = m_watched.size(); i-- > 0;) {
        Watched& tile = m_watched[i];
        const bool full = m_grid->tileFull(tile.row, tile.column);
        if (!(full && tile.wasFull)) {
            tile.wasFull = full;
            continue;
        }
        m_tiles[slot(tile.row, tile.column)] = REPORTED;
        const int32_t row = tile.row, column = tile.column;
        m_watched.erase(m_watched.begin() + static_cast<std::ptrdiff_t>(i));
        m_report(row, column);
    }
    if (!m_alive) return;
    m_alive = false;
    m_grid->update();
}

} // namespace zarrow
