/*
 * Holds the cell drawings of the open tiles and moves each one from m_cells, the list still
 * filling, to its tile's place in m_slots when it floods. The grid and the assets are held by
 * reference and must outlive the view. Floods are reported from inside update, to the controller
 * unless another report was given.
 */
#include "gameplay/core/View/Board/Flow/FlowView.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/Flow/FlowCell.h"
#include "platform/display/MovieClip.h"

namespace zarrow {

FlowView::FlowView(int32_t rows, int32_t columns, const FlowGrid& grid, const FlowAssets& assets, FloodReport report)
    : m_rows(rows), m_columns(columns), m_grid(grid), m_assets(assets), m_report(std::move(report)),
      m_slots(static_cast<size_t>(rows > 0 && columns > 0 ? rows * columns : 0)), m_drawn(m_slots.size(), 0) {
    if (!m_report)
        m_report = [](int32_t row, int32_t column) {
            // The controller is looked up at each flood, and the report is dropped when there is
            // none.
            if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->floodTile(row, column);
        };
    setTouchable(false);
}

FlowView::~FlowView() { dispose(); }

void FlowView::createCell(int32_t row, int32_t column) {
    if (m_viewDisposed || !onBoard(row, column) || m_drawn[slot(row, column)]) return;
    // The mark is not cleared when the tile floods, so opening a flooded tile again adds no second
    // drawing.
    m_drawn[slot(row, column)] = 1;
    m_cells.push_back(std::make_shared<FlowCell>(row, column, *this, m_grid, m_assets));
}

void FlowView::update() {
    if (m_viewDisposed) return;
    // Walking backwards lets the erase below shift only cells already visited. A cell created
    // during a report goes to the end and is first updated on the next tick.
    for (size_t i = m_cells.size(); i-- > 0;) {
        std::shared_ptr<FlowCell> cell = m_cells[i];
        if (!cell->update()) continue;
        cell->displayStaticAnimation();
        m_slots[slot(cell->row(), cell->column())] = cell;
        m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(i));
        // Reported last, when the cell has already changed lists; the local shared_ptr keeps it
        // usable after the erase.
        m_report(cell->row(), cell->column());
    }
}

void FlowView::setVisible(int32_t column, int32_t row, bool visible) {
    if (m_viewDisposed || !onBoard(row, column)) return;
    // A tile that has not flooded has an empty slot, so the request is dropped and not remembered
    // for later.
    if (const auto& cell = m_slots[slot(row, column)]; cell && cell->clip()) cell->clip()->setVisible(visible);
}

FlowCell* FlowView::flooded(int32_t row, int32_t column) const {
    return onBoard(row, column) ? m_slots[slot(row, column)].get() : nullptr;
}

void FlowView::dispose() {
    if (m_viewDisposed) return;
    m_viewDisposed = true;
    // Cells still filling and cells already flooded sit in separate lists, so both are walked
    // before the container itself is disposed.
    for (const auto& cell : m_cells) cell->dispose();
    for (const auto& cell : m_slots)
        if (cell) cell->dispose();
    m_cells.clear();
    m_slots.clear();
    Container::dispose();
}

} // namespace zarrow
