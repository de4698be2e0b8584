#include "gameplay/core/Controller/Handlers/InitializationHandler.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/MatchRemover.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/PieceVO.h"

#include <cstdlib>

namespace zarrow {

namespace {
// The decimal goal count; text that is not a number gives 0.
int32_t goals(const std::optional<std::string>& parameter) {
    return parameter ? static_cast<int32_t>(std::atoi(parameter->c_str())) : 0;
}
} // namespace

bool InitializationHandler::handleCommandImpl(const ModelCommand& record) {
    const InitializationCommand* c = record.as<InitializationCommand>();
    if (!c) return false;
    IGameView& v = view();
    ModelManager& m = model();
    ControllerManager& ctrl = controller();

    v.informBackground(c->stage());
    std::vector<const TileVO*> tiles;
    tiles.reserve(c->availableTiles().size());
    for (BoardTile* tile : c->availableTiles()) tiles.push_back(&tile->getVO());
    v.informBoardFrame(tiles);
    // The camera first: its window is where the first move must be, and the pieces are shown in the colours that
    // give it.
    if (ICamera* camera = v.camera())
        camera->init(c->boardDimension().y, c->boardDimension().x, c->waypoints(), c->triggers());
    MatchRemover(m.board()).provideMove();
    std::vector<PieceVO> pieces;
    pieces.reserve(c->pieces().size());
    for (BoardPiece* piece : c->pieces()) pieces.push_back(piece->createVO());
    v.setPieces(pieces);
    v.informStarScores(c->starScores(), c->maxScore());
    if (c->pricePosition()) v.informPriceLocation(c->pricePosition()->x, c->pricePosition()->y);
    if (c->potions())
        for (const Waypoint& potion : *c->potions()) v.informPotionLocation(potion.id(), potion.x(), potion.y());
    if (c->treasureChests())
        for (const TreasureChestData& chest : *c->treasureChests())
            v.informTreasureChestLocation(m.chestsManager().isChestOpened(chest.id()), chest.id(), chest.x(),
                                          chest.y());
    if (c->pipes()) {
        for (const PipeBoardData& pipe : *c->pipes()) {
            // A code the file's table does not know gives no type: no node and nothing to draw.
            if (!pipe.type()) continue;
            v.informPipeLocation(pipe.id(), *pipe.type(), static_cast<int32_t>(pipe.rotation()), pipe.column(),
                                 pipe.row());
        }
        // After the pipe views exist.
        ctrl.pipesController().init(*c->pipes());
    }
    if (c->loseCondition()) v.setLoseCondition(c->loseCondition()->name());
    ctrl.setLoseCondition(c->loseCondition());
    ctrl.pavinaStars().init(c->pavinaStars());
    // The HUD's slots read the boosters installed here.
    m.boosters().activeBoosters(c->boosters());
    v.unlockBoosters();
    if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic("NormalMusic", true, 5);
    if (c->mode() == "score") {
        if (IScoreGameModeView* overlay = v.scoreGameModeView()) overlay->enable(goals(c->modeParameter()));
    } else if (c->mode() == "elixir") {
        if (IPotionsGameModeView* overlay = v.potionsGameModeView()) overlay->enable(goals(c->modeParameter()));
    }
    return true;
}

} // namespace zarrow
