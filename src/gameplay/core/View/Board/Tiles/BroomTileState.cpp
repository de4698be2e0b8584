/*
 * Waits for the flood of one tile and passes that tile's position and the placer type to the
 * controller. The constructor registers a listener on the current hub, and the listener's result
 * tells the hub whether it is done: true takes it off, false keeps it for a later flood.
 */
#include "gameplay/core/View/Board/Tiles/BroomTileState.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Tiles/MagicFlowEvent.h"
#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"

namespace zarrow {

BroomTileState::BroomTileState(VisualBoardTile& tile, const std::string& placerType)
    : VisualTileState(PlacerType::ROCK, {placerType}), m_tile(tile), m_placerType(placerType) {
    EventHub* hub = EventHub::current();
    if (!hub) return;
    hub->addSingleCallEventListener(
        MagicFlowEvent::TILE_FLOODED_EVENT,
        [tile = &m_tile, type = m_placerType, alive = std::weak_ptr<int>(m_alive)](const ViewEvent& e) {
            // Tested before the tile pointer is used, since the listener can outlive this state
            // and the tile it captured.
            if (alive.expired()) return true;
            const TileVO& vo = tile->tileVO();
            if (static_cast<const MagicFlowEvent&>(e).tileId() != vo.tileID()) return false;
            if (ControllerManager* controller = ControllerManager::currentOrNull())
                controller->executeBroom(vo.xPosition(), vo.yPosition(), type);
            return true;
        });
}

} // namespace zarrow
