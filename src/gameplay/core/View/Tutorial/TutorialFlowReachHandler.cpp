/*
 * Fires when the magic flow floods a tile at the configured grid position. The event carries just
 * a tile id, so the tile is looked up in the current view to learn its column and row.
 */
#include "gameplay/core/View/Tutorial/TutorialFlowReachHandler.h"

#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/MagicFlowEvent.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/TileVO.h"
#include <cmath>

namespace zarrow {

TutorialFlowReachHandler::TutorialFlowReachHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double gridX, double gridY)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_gridX(gridX), m_gridY(gridY) {}

void TutorialFlowReachHandler::registerListeners() {
    listen<TutorialFlowReachHandler>(MagicFlowEvent::TILE_FLOODED_EVENT, &TutorialFlowReachHandler::onFlowEvent);
}

bool TutorialFlowReachHandler::onFlowEvent(const ViewEvent& event) {
    const auto& e = static_cast<const MagicFlowEvent&>(event);
    GameView* view = GameView::current();
    BoardTilesManager* tiles = view ? view->tilesManager() : nullptr;
    VisualBoardTile* tile = tiles ? tiles->getTileByID(e.tileId()) : nullptr;
    // With no view, no tile manager or no such tile the trigger stays silent, even when neither
    // coordinate was given.
    if (!tile) return false;
    const TileVO& vo = tile->tileVO();
    // NaN stands for a coordinate that was not given and must be tested first, because NaN differs
    // from every number and would reject each tile. With `gridX` 3 and `gridY` NaN, any row of
    // column 3 fires.
    if (!std::isnan(m_gridX) && m_gridX != vo.xPosition()) return false;
    if (!std::isnan(m_gridY) && m_gridY != vo.yPosition()) return false;
    fire();
    return true;
}

} // namespace zarrow
