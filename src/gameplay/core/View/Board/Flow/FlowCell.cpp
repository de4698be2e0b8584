/*
 * Draws one open tile in two stages. While the tile fills, update steps its marching squares and
 * tells FlowView when they are all full; FlowView then calls displayStaticAnimation, and the
 * squares are dropped once the clip has faded in. The cell must be owned by a shared_ptr, because
 * the end of the fade finds it through a weak pointer.
 */
#include "gameplay/core/View/Board/Flow/FlowCell.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Flow/FlowAssets.h"
#include "gameplay/core/View/Board/Flow/MarchingSquare.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"

#include <cmath>

namespace zarrow {

FlowCell::FlowCell(int32_t row, int32_t column, platform::Container& drawing, const FlowGrid& grid,
                   const FlowAssets& assets)
    : m_row(row), m_column(column), m_drawing(drawing) {
    // Squares use the grid's cell coordinates: the tile at row 2, column 3 covers cell rows 8 to
    // 11 and cell columns 12 to 15.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 4; ++j)
            m_squares.push_back(std::make_shared<MarchingSquare>(4 * row + i, 4 * column + j, drawing, grid, assets));
    m_clip = assets.getAnimation();
    // The clip's pivot is its middle, so multiples of the tile size are tile centres here.
    if (m_clip) m_clip->setPosition(column * Camera::TILE_WIDTH, row * Camera::TILE_HEIGHT);
}

FlowCell::~FlowCell() { dispose(); }

bool FlowCell::update() {
    bool full = true;
    // No early exit at the first square that is not full, or the ones after it would miss this
    // tick's step.
    for (const auto& square : m_squares)
        if (!square->update()) full = false;
    return full;
}

void FlowCell::displayStaticAnimation() {
    if (!m_clip) return;
    m_clip->setAlpha(0);
    // A random start keeps neighbouring tiles from pulsing in step; with 8 frames, a draw of 0.4
    // gives floor(3.2) = 3.
    m_clip->setCurrentFrame(static_cast<int32_t>(std::floor(m_clip->numFrames() * platform::RuntimeRandom::i().random())));
    m_clip->setLoop(true);
    platform::Scheduler::i().add(m_clip);
    m_clip->play();
    m_drawing.addChild(m_clip);
    std::weak_ptr<FlowCell> self = weak_from_this();
    platform::Scheduler::i().tween(m_clip, 0.3)->fadeTo(1).onComplete([self] {
        if (auto cell = self.lock()) cell->removeMarchingSquares();
    });
}

void FlowCell::removeMarchingSquares() {
    for (const auto& square : m_squares) square->dispose();
    m_squares.clear();
}

// Takes the clip off the drawing only; its scheduler entry stays until dispose.
void FlowCell::removeClip() {
    if (m_clip && m_clip->parent() == &m_drawing) m_clip->removeFromParent();
}

void FlowCell::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    removeMarchingSquares();
    if (m_clip) {
        // The clip and its fade leave the scheduler before the clip leaves the display, so neither
        // keeps running for a disposed cell.
        platform::Scheduler::i().remove(m_clip.get());
        platform::Scheduler::i().removeTweens(m_clip.get());
        m_clip->removeFromParent(true);
    }
}

} // namespace zarrow
