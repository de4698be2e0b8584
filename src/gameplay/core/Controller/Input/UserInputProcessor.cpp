/*
 * Keeps one selected cell, with (-1, -1) for none, and turns a touch on a neighbouring cell into a
 * swap. A touch must pass the repeat test, the mask and selectable before it swaps or becomes the
 * new selection; while a booster is armed, selecting a cell may fire it. Separately, updateHint
 * adds up idle time, which touches and a moving camera set back to zero.
 */
#include "gameplay/core/Controller/Input/UserInputProcessor.h"

#include "foundation/Time.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/GameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelManager.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zarrow {

bool UserInputProcessor::onMask(int32_t x, int32_t y) const {
    if (!m_inputMask) return true;
    return std::any_of(m_inputMask->begin(), m_inputMask->end(),
                       [&](const GridPoint& p) { return p.x == x && p.y == y; });
}

void UserInputProcessor::handleUserInput(int32_t x, int32_t y) {
    m_userInactiveTime = 0;
    const bool powerup = m_powerupInputProcessor.isAnyPowerupActive();
    // Touching the selected cell again does nothing, except while a booster is armed, when the
    // same cell may be tapped to strike it.
    if (x == m_firstPositionX && y == m_firstPositionY && !powerup) return;
    if (!powerup && !onMask(x, y)) return;
    if (x == -1 && y == -1) {
        dropSelection();
        return;
    }
    if (!selectable(x, y)) return;
    // The first cell is tested again because the board may have changed since it was selected. If
    // it no longer qualifies, this touch simply becomes the new selection.
    if (isNeighbour(x, y) && selectable(m_firstPositionX, m_firstPositionY)) {
        m_controller.executeSwap(m_firstPositionX, m_firstPositionY, x, y);
        dropSelection();
        return;
    }
    select(x, y);
}

void UserInputProcessor::dropSelection() {
    m_firstPositionX = -1;
    m_firstPositionY = -1;
    if (GameView* view = GameView::current()) view->setHighlighted(-1, -1, -1);
}

void UserInputProcessor::select(int32_t x, int32_t y) {
    m_firstPositionX = x;
    m_firstPositionY = y;
    const double now = static_cast<double>(platform::Clock::i().timerMs());
    const double gap = now - m_lastTime;
    m_lastTime = now;
    // The time is stored even when the tap comes too soon, so the gap is measured from the last
    // selection, not from the last shot. For selections at 1000, 1400 and 1950 ms the gaps are 400
    // and 550, so the second cannot fire and the third can.
    if (gap > POWERUP_TAP_GAP_MS && m_powerupInputProcessor.powerupExecuted(x, y)) {
        dropSelection();
        return;
    }
    BoardTile* tile = ModelManager::current().board().tileAt(x, y);
    if (tile && tile->piece())
        if (GameView* view = GameView::current()) view->setHighlighted(x, y, tile->piece()->id());
}

bool UserInputProcessor::isNeighbour(int32_t x, int32_t y) const {
    if (m_firstPositionX == -1 && m_firstPositionY == -1) return false;
    return GameBoard::neighbours(m_firstPositionX, m_firstPositionY, x, y);
}

bool UserInputProcessor::selectable(int32_t x, int32_t y) const {
    GameBoard& board = ModelManager::current().board();
    // Column 0 and row 0 are never in play.
    if (x <= 0 || y <= 0 || x >= board.boardWidth() || y >= board.boardHeight()) return false;
    // The range test above must come first, since the result of tile() is dereferenced without a
    // null check.
    BoardTile& tile = *board.tile(x, y);
    // An armed booster replaces the swap rules below: a cage cannot be swapped, yet the hammer may
    // strike it.
    if (m_powerupInputProcessor.isAnyPowerupActive()) return m_powerupInputProcessor.isPowerupValid(tile);
    if (tile.isHollow()) return false;
    switch (tile.kind()) {
    case TileStateKind::Cage:
    case TileStateKind::CagedBubble:
    case TileStateKind::GraniteCagedBubble:
    case TileStateKind::Prize:
    case TileStateKind::Potion:
    case TileStateKind::TreasureChest:
    case TileStateKind::SourcePipe:
    case TileStateKind::Pipe: return false;
    default: break;
    }
    BoardPiece* piece = tile.piece();
    return piece && piece->canBeChanged();
}

std::optional<ModelCommandList> UserInputProcessor::updateHint() {
    GameView* view = GameView::current();
    ICamera* camera = view ? view->camera() : nullptr;
    // The idle time starts only after the camera has been still for a while; without a camera it
    // simply adds up.
    if (camera && camera->cameraStillTime() < 0.5)
        m_userInactiveTime = 0;
    else
        m_userInactiveTime += Time::i().elapsedTime();
    // The idle time is not reset after a check, so once past the limit each further call counts as
    // a skip. The first three ask the model with show false, the fourth with show true. A touch
    // resets the time but not the count.
    if (m_userInactiveTime <= s_checkTime || !view) return std::nullopt;
    ++m_hintSkips;
    bool show = false;
    if (m_hintSkips >= s_skipsForHint) {
        m_hintSkips = 0;
        show = true;
        // No further check until something resets the idle time.
        m_userInactiveTime = -std::numeric_limits<double>::infinity();
    }
    return ModelManager::current().findHint(show);
}

} // namespace zarrow
