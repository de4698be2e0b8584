#pragma once

#include "platform/display/Container.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow {

class FlowAssets;
class FlowCell;
class FlowGrid;

// The magic flow's drawing: one cell drawing per open tile, updated once per flow tick; a tile whose squares are
// all full shows its flooded clip and is reported flooded, once.
class FlowView : public platform::Container {
public:
    // (row, column) of each tile that floods; the controller's floodTile by default.
    using FloodReport = std::function<void(int32_t row, int32_t column)>;

    FlowView(int32_t rows, int32_t columns, const FlowGrid& grid, const FlowAssets& assets, FloodReport report = {});
    ~FlowView() override;

    // A drawing for the tile; a tile that has one already (opened twice) keeps it, so it is drawn and reported once.
    void createCell(int32_t row, int32_t column);
    // Newest drawing first: each that is full shows its clip, is reported and leaves the list.
    void update();
    // The flooded clip of the tile; nothing where there is none.
    void setVisible(int32_t column, int32_t row, bool visible);
    void dispose() override;

    const std::vector<std::shared_ptr<FlowCell>>& cells() const { return m_cells; }
    // The flooded tile's drawing, or null.
    FlowCell* flooded(int32_t row, int32_t column) const;

private:
    bool onBoard(int32_t row, int32_t column) const {
        return row >= 0 && column >= 0 && row < m_rows && column < m_columns;
    }
    size_t slot(int32_t row, int32_t column) const { return static_cast<size_t>(column + row * m_columns); }

    int32_t m_rows, m_columns;
    const FlowGrid& m_grid;
    const FlowAssets& m_assets;
    FloodReport m_report;
    std::vector<std::shared_ptr<FlowCell>> m_cells;
    std::vector<std::shared_ptr<FlowCell>> m_slots;
    std::vector<uint8_t> m_drawn;
    bool m_viewDisposed = false;
};

} // namespace zarrow
