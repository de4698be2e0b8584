#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zarrow {

// The magic flow's simulation: every tile is 4 x 4 cells, each cell 2 x 2 flow points. Cells open when their tile
// opens; each step wets the dry points of open cells that touch the wet set (diagonally only past an open cell
// beside the point's own), so the front moves one point per step. Open and wet sets only grow.
class FlowGrid {
public:
    FlowGrid(int32_t rows, int32_t columns);

    // Opens the tile's 16 cells and wets its 64 points: a source of flow. Ignored off the board.
    void initMagic(int32_t row, int32_t column);
    // Opens the tile's 16 cells. Ignored off the board.
    void breakTile(int32_t row, int32_t column);
    // One step; nothing once a step has wetted nothing, until the next opening.
    void update();
    // The cell's wetness: top-left point 8, top-right 4, bottom-right 2, bottom-left 1.
    int32_t getIdx(int32_t cellRow, int32_t cellColumn) const;
    bool dirty() const { return m_dirty; }
    void dispose();

    int32_t cellRows() const { return m_cellRows; }
    int32_t cellColumns() const { return m_cellColumns; }
    bool isOpen(int32_t cellRow, int32_t cellColumn) const;
    bool isWet(int32_t pointRow, int32_t pointColumn) const;
    // The tile's 64 points are wet.
    bool tileFull(int32_t row, int32_t column) const;

private:
    bool onBoard(int32_t row, int32_t column) const;
    void open(int32_t row, int32_t column);
    bool connects(int32_t a, int32_t b) const;

    bool m_dirty = true;
    bool m_disposed = false;
    int32_t m_rows, m_columns;
    int32_t m_cellRows, m_cellColumns, m_pointRows, m_pointColumns;
    std::vector<uint8_t> m_open;
    std::vector<uint8_t> m_wet;
    // Reused from step to step; only grows.
    std::vector<std::pair<int32_t, int32_t>> m_newlyWet;
};

} // namespace zarrow
