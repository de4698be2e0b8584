/*
 * Maps a state name to a newly made state object through a chain of exact, case-sensitive
 * comparisons. VisualBoardTile::setTileVO calls it for each new description and swaps the result
 * in, so a flooded flag set on the old state is not carried over here. A new name with the
 * open-cell border in its art also needs an entry in the list in VisualBoardTile::resetTile, or it
 * will not redraw when a neighbour changes.
 */
#include "gameplay/core/View/Board/Tiles/VisualTileStateFactory.h"

#include "gameplay/core/View/Board/Tiles/BackgroundTileState.h"
#include "gameplay/core/View/Board/Tiles/BroomTileState.h"
#include "gameplay/core/View/Board/Tiles/BubbleTileState.h"
#include "gameplay/core/View/Board/Tiles/CageTileState.h"
#include "gameplay/core/View/Board/Tiles/CagedBubbleTileState.h"
#include "gameplay/core/View/Board/Tiles/ChestTileState.h"
#include "gameplay/core/View/Board/Tiles/EmptyTileState.h"
#include "gameplay/core/View/Board/Tiles/GraniteCagedBubbleTileState.h"
#include "gameplay/core/View/Board/Tiles/GroundTileState.h"
#include "gameplay/core/View/Board/Tiles/MagicTileState.h"
#include "gameplay/core/View/Board/Tiles/PavinaWandStarTileState.h"
#include "gameplay/core/View/Board/Tiles/PipeTileState.h"
#include "gameplay/core/View/Board/Tiles/PotionTileState.h"
#include "gameplay/core/View/Board/Tiles/PrizeTileState.h"
#include "gameplay/core/View/Board/Tiles/QuorGraniteBlockTileState.h"
#include "gameplay/core/View/Board/Tiles/QuorMetalBlockTileState.h"
#include "gameplay/core/View/Board/Tiles/SourcePipeTileState.h"

#include <stdexcept>

namespace zarrow {

std::unique_ptr<VisualTileState> VisualTileStateFactory::getState(const std::string& name, VisualBoardTile& tile) {
    if (name == "background") return std::make_unique<BackgroundTileState>();
    if (name == "magic") return std::make_unique<MagicTileState>();
    if (name == "empty") return std::make_unique<EmptyTileState>();
    if (name == "ground") return std::make_unique<GroundTileState>();
    if (name == "bubble") return std::make_unique<BubbleTileState>();
    if (name == "cage") return std::make_unique<CageTileState>();
    if (name == "cagedBubble") return std::make_unique<CagedBubbleTileState>();
    if (name == "graniteCagedBubble") return std::make_unique<GraniteCagedBubbleTileState>();
    if (name == "pavinaWandStar") return std::make_unique<PavinaWandStarTileState>();
    if (name == "quorMetalBlock") return std::make_unique<QuorMetalBlockTileState>();
    if (name == "quorGraniteBlock") return std::make_unique<QuorGraniteBlockTileState>();
    // One class serves all four broom directions, so it is told which name it was made for. The
    // tile still holds its previous description and state here, and no state at all during its own
    // construction, so the name cannot be read from the tile instead.
    if (name == PlacerType::BROOM_FORWARD || name == PlacerType::BROOM_DOWN || name == PlacerType::BROOM_BACKWARD ||
        name == PlacerType::BROOM_UP)
        return std::make_unique<BroomTileState>(tile, name);
    if (name == "prize") return std::make_unique<PrizeTileState>();
    if (name == "potion") return std::make_unique<PotionTileState>();
    if (name == "treasure") return std::make_unique<ChestTileState>();
    if (name == "sourcePipe") return std::make_unique<SourcePipeTileState>();
    if (name == "pipe") return std::make_unique<PipeTileState>();
    // setTileVO relies on this throw coming before it changes anything: the tile then keeps its
    // old description and state.
    throw std::invalid_argument("Unexpected tile state " + name);
}

} // namespace zarrow
