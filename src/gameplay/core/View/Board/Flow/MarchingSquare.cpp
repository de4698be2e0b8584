/*
 * Draws one flow cell as a still picture that follows the index the grid reports for it. When
 * update finds a new index with a transition clip, it plays the clip and sets the picture's alpha
 * to 0; the clip's COMPLETE event then leads to transitionEnded, which brings the picture back.
 * The square must be owned by a shared_ptr before update runs: the listener finds it through
 * weak_from_this, and without an owner the picture would stay transparent.
 */
#include "gameplay/core/View/Board/Flow/MarchingSquare.h"

#include "gameplay/core/View/Board/Flow/FlowAssets.h"
#include "gameplay/core/View/Board/Flow/FlowGrid.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow {

MarchingSquare::MarchingSquare(int32_t cellRow, int32_t cellColumn, platform::Container& drawing, const FlowGrid& grid,
                               const FlowAssets& assets)
    : m_cellRow(cellRow), m_cellColumn(cellColumn), m_drawing(drawing), m_grid(grid), m_assets(assets),
      m_idx(grid.getIdx(cellRow, cellColumn)) {
    std::shared_ptr<platform::Texture> texture = assets.getTexture(m_idx);
    if (!texture) throw std::runtime_error("The flow square picture of index " + std::to_string(m_idx) + " is missing");
    m_image = std::make_shared<platform::Image>(texture);
    m_image->setTouchable(false);
    // Whole pixels, unscaled: nearest sampling draws the same, in the batch of the board's other art.
    m_image->setSmoothing(false);
    const double w = texture->width();
    // The width serves both axes, so the art has to be square. With w = 32, column 3 and row 2
    // give (32, 0).
    m_image->setPosition((cellColumn - 2) * w, (cellRow - 2) * w);
    drawing.addChild(m_image);
}

MarchingSquare::~MarchingSquare() { dispose(); }

bool MarchingSquare::update() {
    if (m_disposed) return false;
    const int32_t idx = m_grid.getIdx(m_cellRow, m_cellColumn);
    // A square built when the index was already 15 returns true on its first update.
    if (idx == m_idx) return idx == 15;
    std::shared_ptr<platform::MovieClip> clip = m_assets.getTransition(m_idx, idx);
    m_idx = idx;
    if (!clip) return false;
    const double t = clip->frames().front()->width();
    clip->setPosition((m_cellColumn - 1.5) * t, (m_cellRow - 1.5) * t);
    // The clip owns this listener, so a strong reference to the clip here would keep it alive in a
    // cycle. The square is held weakly too, and a clip that outlives it just takes itself off.
    std::weak_ptr<MarchingSquare> self = weak_from_this();
    clip->addEventListener(platform::DisplayEvent::COMPLETE,
                           [self, weak = std::weak_ptr<platform::MovieClip>(clip)](platform::Event&) {
                               std::shared_ptr<platform::MovieClip> c = weak.lock();
                               if (!c) return;
                               if (auto square = self.lock())
                                   square->transitionEnded(c);
                               else
                                   takeOff(c);
                           });
    m_drawing.addChild(clip);
    platform::Scheduler::i().add(clip);
    clip->play();
    m_transitions.push_back(clip);
    if (m_image) m_image->setAlpha(0);
    return false;
}

void MarchingSquare::takeOff(const std::shared_ptr<platform::MovieClip>& clip) {
    clip->removeEventListeners(platform::DisplayEvent::COMPLETE);
    platform::Scheduler::i().remove(clip.get());
    clip->removeFromParent(true);
}

// Reads m_idx when the clip ends, so if the index has moved on since the clip began, the picture
// shows the newer one.
void MarchingSquare::transitionEnded(const std::shared_ptr<platform::MovieClip>& clip) {
    takeOff(clip);
    m_transitions.erase(std::remove(m_transitions.begin(), m_transitions.end(), clip), m_transitions.end());
    if (!m_image) return;
    if (std::shared_ptr<platform::Texture> texture = m_assets.getTexture(m_idx)) m_image->setTexture(texture);
    m_image->setAlpha(1);
}

void MarchingSquare::removeFromParent() {
    if (m_image) m_image->removeFromParent();
}

// Takes off the latest clip, while earlier ones play on.
void MarchingSquare::removeTransition() {
    if (m_transitions.empty()) return;
    takeOff(m_transitions.back());
    m_transitions.pop_back();
}

void MarchingSquare::dispose() {
    if (m_disposed) return;
    // Makes a second call harmless, as the destructor calls dispose again after an explicit one.
    m_disposed = true;
    for (const auto& clip : m_transitions) takeOff(clip);
    m_transitions.clear();
    if (m_image) m_image->removeFromParent(true);
    m_image.reset();
}

} // namespace zarrow
