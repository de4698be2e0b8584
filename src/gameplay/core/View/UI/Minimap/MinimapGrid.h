#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarrow {

class GameBoard;
class PipesController;

// The board's cells as the level map draws them, with the bounds of what is not background, the prize's corner
// and one point per potion block.
class MinimapGrid {
public:
    struct Bounds {
        int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    };
    struct Cell {
        int32_t x, y;
        bool operator==(const Cell&) const = default;
    };

    // The running level's board and pipes.
    MinimapGrid();
    MinimapGrid(const GameBoard& board, const PipesController* pipes);

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    int32_t cell(int32_t row, int32_t column) const { return m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    const Bounds& bounds() const { return m_bounds; }
    const Cell& goal() const { return m_goal; }
    const std::vector<Cell>& potions() const { return m_potions; }

    void updateCell(int32_t row, int32_t column);
    void insertPotion(int32_t row, int32_t column);

private:
    void build(const GameBoard& board, const PipesController* pipes);

    const GameBoard* m_board = nullptr;
    const PipesController* m_pipes = nullptr;
    int32_t m_rows = 0, m_columns = 0;
    std::vector<std::vector<int32_t>> m_cells;
    Bounds m_bounds;
    Cell m_goal{INT32_MAX, INT32_MAX};
    std::vector<Cell> m_potions;
};

} // namespace zarrow
