/*
 * Floods one tile in the model, reacts to the kind the tile has afterwards, and finishes the game
 * once the goal is met. In potions mode the goal is an empty potion list; in other modes it is a
 * flooded prize.
 */
#include "gameplay/core/Controller/Instructions/FloodTileInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"
#include "gameplay/core/Model/States/Tiles/FloodedPotionState.h"
#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

void FloodTileInstruction::execute() {
    ModelManager& model = ModelManager::current();
    ControllerManager& controller = ControllerManager::current();
    IGameView* view = IGameView::current();
    if (ICamera* camera = view ? view->camera() : nullptr) camera->checkTriggers(m_row, m_column);
    model.board().floodTile(m_row, m_column);
    // floodTile takes row then column, but tileAt takes x then y, so the arguments swap places:
    // row 2, column 5 is tileAt(5, 2).
    BoardTile* tile = model.board().tileAt(m_column, m_row);
    if (!tile) return;
    BoardTileState* state = tile->state();
    ModelGameMode& mode = model.gameMode();
    auto* potions = dynamic_cast<PotionsModelGameMode*>(&mode);
    // The kind is read after flooding, so the cases name flooded states. Each static cast relies
    // on the kind matching the state's class.
    switch (tile->kind()) {
    case TileStateKind::FloodedTreasureChest:
        model.chestsManager().onChestFlooded(static_cast<const FloodedTreasureChestState&>(*state));
        break;
    case TileStateKind::FloodedSourcePipe:
        controller.pipesController().onSourcePipeFlooded(static_cast<const FloodedSourcePipeState&>(*state));
        break;
    case TileStateKind::FloodedPotion:
        if (potions) potions->consumePotion(static_cast<const FloodedPotionState&>(*state).id());
        break;
    default: break;
    }
    if (potions) {
        // With potions left the level goes on, even if this tile was a flooded prize.
        if (!potions->potions().empty()) return;
    } else if (tile->kind() != TileStateKind::FloodedPrize) {
        return;
    }
    // Set before finishGame, so that the code it runs already sees the object as freed.
    mode.setMagicObjectFreed(true);
    controller.finishGame();
}

} // namespace zarrow
