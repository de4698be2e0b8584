#include "level/RunnerFlow.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"

namespace zarrow {

void RunnerFlow::init(int32_t row, int32_t column, int32_t rows, int32_t columns) {
    m_rows = rows;
    m_columns = columns;
    const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    m_open.assign(cells, 0);
    m_flooded.assign(cells, 0);
    m_progress.assign(cells, 0);
    initMagic(row, column);
}

void RunnerFlow::breakTile(int32_t row, int32_t column) {
    if (inside(row, column)) m_open[cellIndex(row, column)] = 1;
}

void RunnerFlow::initMagic(int32_t row, int32_t column) {
    if (!inside(row, column)) return;
    m_open[cellIndex(row, column)] = 1;
    m_flooded[cellIndex(row, column)] = 1;
    m_moving = true;
}

bool RunnerFlow::enterable(GameBoard& board, int32_t row, int32_t column) const {
    if (m_open[cellIndex(row, column)]) return true;
    switch (board.tile(column, row)->kind()) {
    case TileStateKind::Empty:
    case TileStateKind::Magic:
    case TileStateKind::Prize:
    case TileStateKind::Potion:
    case TileStateKind::TreasureChest:
    case TileStateKind::SourcePipe: return true;
    default: return false;
    }
}

void RunnerFlow::advance(double dt, GameBoard& board, ControllerManager& controller) {
    if (!initialized()) return;
    m_time += dt;
    while (m_time >= TICK) {
        m_time -= TICK;
        // Without the controller's keep-alive since the last tick the flow stands still.
        if (!m_alive) {
            m_moving = false;
            continue;
        }
        m_alive = false;
        step(board, controller);
    }
}

void RunnerFlow::step(GameBoard& board, ControllerManager& controller) {
    static constexpr int32_t DR[] = {-1, 1, 0, 0};
    static constexpr int32_t DC[] = {0, 0, -1, 1};
    bool changed = false;
    std::vector<size_t> filled;
    for (int32_t r = 0; r < m_rows; ++r)
        for (int32_t c = 0; c < m_columns; ++c) {
            const size_t i = cellIndex(r, c);
            if (m_flooded[i] || !enterable(board, r, c)) continue;
            bool wet = false;
            for (int k = 0; k < 4 && !wet; ++k) wet = flooded(r + DR[k], c + DC[k]);
            if (!wet) continue;
            changed = true;
            if (++m_progress[i] >= m_ticksPerTile) filled.push_back(i);
        }
    // Filled after the scan, so the magic advances one tile per fill time.
    for (size_t i : filled) {
        m_flooded[i] = 1;
        m_open[i] = 1;
        controller.floodTile(static_cast<int32_t>(i / m_columns), static_cast<int32_t>(i % m_columns));
    }
    m_moving = changed;
}

} // namespace zarrow
