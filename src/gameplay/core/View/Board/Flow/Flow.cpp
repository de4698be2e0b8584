/*
 * Drives the magic flow with a timer that renews itself: a tick draws the grid's present state,
 * books the next tick, and then lets the grid step if keepAlive was called. Init and dispose each
 * work once, and outside the span between them opening a tile or changing its visibility does
 * nothing.
 */
#include "gameplay/core/View/Board/Flow/Flow.h"

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/View/Board/Flow/FlowAssets.h"
#include "gameplay/core/View/Board/Flow/FlowGrid.h"
#include "gameplay/core/View/Board/Flow/FlowView.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

Flow::Flow() = default;

Flow::~Flow() { dispose(); }

Flow* Flow::current() { return dynamic_cast<Flow*>(GameResolver::flow()); }

void Flow::init(int32_t magicRow, int32_t magicColumn, int32_t rows, int32_t columns) {
    if (m_initialized || m_flowDisposed) return;
    m_grid = std::make_unique<FlowGrid>(rows, columns);
    m_grid->initMagic(magicRow, magicColumn);
    m_assets = std::make_unique<FlowAssets>();
    // The view keeps references to the grid and the assets, so both are built first and must
    // outlive it.
    m_view = std::make_shared<FlowView>(rows, columns, *m_grid, *m_assets);
    m_view->createCell(magicRow, magicColumn);
    removeChildren();
    addChild(m_view);
    m_alive = false;
    m_initialized = true;
    update();
}

void Flow::breakTile(int32_t row, int32_t column) {
    if (!m_initialized || m_flowDisposed) return;
    m_grid->breakTile(row, column);
    m_view->createCell(row, column);
}

// The grid stays dirty until a step wets nothing, so one more step is needed after the last
// wetting before this turns false.
bool Flow::isMoving() { return m_initialized && !m_flowDisposed && m_grid->dirty(); }

void Flow::initMagic(int32_t row, int32_t column) {
    if (m_initialized && !m_flowDisposed) m_grid->initMagic(row, column);
}

// Takes column before row, unlike breakTile and initMagic.
void Flow::setVisible(int32_t column, int32_t row, bool visible) {
    if (m_initialized && !m_flowDisposed) m_view->setVisible(column, row, visible);
}

void Flow::update() {
    if (!m_initialized || m_flowDisposed) return;
    m_view->update();
    platform::Scheduler::i().delayCall(
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            // Dispose resets m_lifetime, so a tick still pending then finds the pointer expired
            // and never touches this.
            if (!alive.expired()) update();
        },
        TICK);
    if (!m_alive) return;
    // The flag is used up here: any number of keepAlive calls between two ticks buys one step.
    m_alive = false;
    m_grid->update();
}

void Flow::dispose() {
    if (!m_initialized || m_flowDisposed) return;
    m_flowDisposed = true;
    m_lifetime.reset();
    if (m_view) m_view->dispose();
    m_view.reset();
    if (m_assets) m_assets->dispose();
    if (m_grid) m_grid->dispose();
    removeFromParent();
}

} // namespace zarrow
