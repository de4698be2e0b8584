/*
 * Turns the level's integer codes into new tile states through two separate switches, so the same
 * number means different things: 1 is an open cell in getTile but a cage in getObstacle. A
 * successful call allocates a new object, so two cells built here never share mutable state such
 * as a broken flag. Goal cells, pipes and flooded states have no code here.
 */
#include "gameplay/core/Model/States/Tiles/BoardTileStateFactory.h"

#include "gameplay/core/Model/States/Tiles/BroomState.h"
#include "gameplay/core/Model/States/Tiles/BubbleState.h"
#include "gameplay/core/Model/States/Tiles/CageState.h"
#include "gameplay/core/Model/States/Tiles/CagedBubbleState.h"
#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/Model/States/Tiles/GraniteCagedBubbleState.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"
#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/Model/States/Tiles/PavinaWandStarState.h"
#include "gameplay/core/Model/States/Tiles/QuorGraniteBlockState.h"
#include "gameplay/core/Model/States/Tiles/QuorMetalBlockState.h"

#include <string>

namespace zarrow {

std::shared_ptr<BoardTileState> BoardTileStateFactory::getTile(int32_t code) {
    switch (code) {
    case 0: return std::make_shared<GroundState>();
    case 1: return std::make_shared<EmptyState>();
    case 2: return std::make_shared<MagicState>();
    // Negative codes land here too; there is no fallback state.
    default: throw UnexpectedTileCodeError("Unexpected tile state " + std::to_string(code));
    }
}

std::shared_ptr<BoardTileState> BoardTileStateFactory::getObstacle(int32_t code) {
    switch (code) {
    case 0: return std::make_shared<BubbleState>();
    case 1: return std::make_shared<CageState>();
    case 2: return std::make_shared<PavinaWandStarState>();
    case 3: return std::make_shared<QuorGraniteBlockState>();
    case 4: return std::make_shared<QuorMetalBlockState>();
    // Codes 5 to 8 differ only in the TileType passed in, which later sets the sweep direction: 6
    // gives BROOM_DOWN, which FloodedBroomState::directionOf maps to (0, 1).
    case 5: return std::make_shared<BroomState>(TileType::BROOM_FORWARD);
    case 6: return std::make_shared<BroomState>(TileType::BROOM_DOWN);
    case 7: return std::make_shared<BroomState>(TileType::BROOM_BACKWARD);
    case 8: return std::make_shared<BroomState>(TileType::BROOM_UP);
    case 9: return std::make_shared<CagedBubbleState>();
    case 10: return std::make_shared<GraniteCagedBubbleState>();
    default: throw UnexpectedTileCodeError("Unexpected tile obstacle " + std::to_string(code));
    }
}

} // namespace zarrow
