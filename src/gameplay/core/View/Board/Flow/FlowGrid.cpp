/*
 * Simulates the spreading flow on two flat row-major arrays, one for open cells and one for wet
 * points. Opening a tile marks the grid dirty, and each update then moves the front on until a
 * step finds nothing to wet. Drawing code reads the result through getIdx. Reads outside the
 * arrays' range answer closed or dry, so the neighbour checks need no special case at the border.
 */
#include "gameplay/core/View/Board/Flow/FlowGrid.h"

namespace zarrow {

// Negative sizes become 0. The later sizes are computed from the members before them, so the
// declaration order in the class matters. A 9 x 9 board has 36 x 36 cells and 72 x 72 points.
FlowGrid::FlowGrid(int32_t rows, int32_t columns)
    : m_rows(rows < 0 ? 0 : rows), m_columns(columns < 0 ? 0 : columns), m_cellRows(4 * m_rows),
      m_cellColumns(4 * m_columns), m_pointRows(8 * m_rows), m_pointColumns(8 * m_columns),
      m_open(static_cast<size_t>(m_cellRows) * m_cellColumns, 0),
      m_wet(static_cast<size_t>(m_pointRows) * m_pointColumns, 0) {}

bool FlowGrid::onBoard(int32_t row, int32_t column) const {
    return !m_disposed && row >= 0 && column >= 0 && row < m_rows && column < m_columns;
}

// Does no range check, so callers must test onBoard first.
void FlowGrid::open(int32_t row, int32_t column) {
    for (int32_t r = 4 * row; r < 4 * row + 4; ++r)
        for (int32_t c = 4 * column; c < 4 * column + 4; ++c) m_open[static_cast<size_t>(r) * m_cellColumns + c] = 1;
    m_dirty = true;
}

void FlowGrid::initMagic(int32_t row, int32_t column) {
    if (!onBoard(row, column)) return;
    open(row, column);
    for (int32_t a = 8 * row; a < 8 * row + 8; ++a)
        for (int32_t b = 8 * column; b < 8 * column + 8; ++b) m_wet[static_cast<size_t>(a) * m_pointColumns + b] = 1;
}

void FlowGrid::breakTile(int32_t row, int32_t column) {
    if (onBoard(row, column)) open(row, column);
}

bool FlowGrid::isOpen(int32_t cellRow, int32_t cellColumn) const {
    // The sizes survive dispose while the arrays are emptied, so the empty test is what prevents
    // an out-of-range read afterwards.
    if (cellRow < 0 || cellColumn < 0 || cellRow >= m_cellRows || cellColumn >= m_cellColumns || m_open.empty())
        return false;
    return m_open[static_cast<size_t>(cellRow) * m_cellColumns + cellColumn] != 0;
}

bool FlowGrid::isWet(int32_t pointRow, int32_t pointColumn) const {
    if (pointRow < 0 || pointColumn < 0 || pointRow >= m_pointRows || pointColumn >= m_pointColumns || m_wet.empty())
        return false;
    return m_wet[static_cast<size_t>(pointRow) * m_pointColumns + pointColumn] != 0;
}

bool FlowGrid::connects(int32_t a, int32_t b) const {
    // Halving a point's coordinates gives its cell. For point (8, 8) in cell (4, 4), a wet point
    // (7, 7) counts only if cell (3, 4) or (4, 3) is open.
    const int32_t R = a / 2, C = b / 2;
    if (isWet(a, b - 1) || isWet(a - 1, b) || isWet(a, b + 1) || isWet(a + 1, b)) return true;
    // Diagonally only where a cell beside the point's own is open: no leak through a closed corner.
    if (isWet(a - 1, b - 1) && (isOpen(R - 1, C) || isOpen(R, C - 1))) return true;
    if (isWet(a - 1, b + 1) && (isOpen(R - 1, C) || isOpen(R, C + 1))) return true;
    if (isWet(a + 1, b - 1) && (isOpen(R + 1, C) || isOpen(R, C - 1))) return true;
    if (isWet(a + 1, b + 1) && (isOpen(R + 1, C) || isOpen(R, C + 1))) return true;
    return false;
}

void FlowGrid::update() {
    if (!m_dirty || m_disposed) return;
    m_dirty = false;
    size_t count = 0;
    // New points are collected first and wetted after the scan. Written at once, they would count
    // as wet neighbours for points scanned later, and the flow could run across a tile in one
    // step.
    for (int32_t a = 0; a < m_pointRows; ++a)
        for (int32_t b = 0; b < m_pointColumns; ++b) {
            if (m_wet[static_cast<size_t>(a) * m_pointColumns + b] || !isOpen(a / 2, b / 2) || !connects(a, b)) continue;
            if (count == m_newlyWet.size())
                m_newlyWet.emplace_back(a, b);
            else
                m_newlyWet[count] = {a, b};
            ++count;
        }
    if (count == 0) return;
    // Stays dirty after any wetting. A tile opened beside a full one fills in 8 steps, one point
    // column or row at a time, and a ninth finds nothing and ends the motion if no other tile has
    // opened.
    m_dirty = true;
    // Only the first count entries belong to this step; those beyond are left over from larger
    // ones.
    for (size_t i = 0; i < count; ++i)
        m_wet[static_cast<size_t>(m_newlyWet[i].first) * m_pointColumns + m_newlyWet[i].second] = 1;
}

// With the two left points wet the result is 8 + 1 = 9, so a cell filled from the left goes 0, 9,
// 15.
int32_t FlowGrid::getIdx(int32_t R, int32_t C) const {
    return (isWet(2 * R, 2 * C) ? 8 : 0) + (isWet(2 * R, 2 * C + 1) ? 4 : 0) + (isWet(2 * R + 1, 2 * C + 1) ? 2 : 0) +
           (isWet(2 * R + 1, 2 * C) ? 1 : 0);
}

bool FlowGrid::tileFull(int32_t row, int32_t column) const {
    for (int32_t a = 8 * row; a < 8 * row + 8; ++a)
        for (int32_t b = 8 * column; b < 8 * column + 8; ++b)
            if (!isWet(a, b)) return false;
    return true;
}

void FlowGrid::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_open.clear();
    m_wet.clear();
    m_open.shrink_to_fit();
    m_wet.shrink_to_fit();
}

} // namespace zarrow
