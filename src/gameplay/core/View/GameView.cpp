/*
 * Builds the on-screen side of a level and passes the controller's calls on to it. init() has to
 * come first: it makes the parts and picks one of two setups, depending on whether the in-level
 * atlas pack is initialized. dispose() detaches the parts but keeps the objects allocated until
 * the destructor or another init(). Some calls go to static board actions, others to owned parts
 * or, through hud(), to the HUD; a call for a missing HUD is dropped. Scores, tutorials and the
 * board intro meet through events on m_eventHub.
 */
#include "gameplay/core/View/GameView.h"
#include "platform/core/ResetRegistry.h"

#include "Zarrow.h"
#include "display/RotationManager.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/View/Board/Actions/AddNewPiece.h"
#include "gameplay/core/View/Board/Actions/BoardIntroduction.h"
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/PowerupHelper.h"
#include "gameplay/core/View/Board/Actions/ReshuflePieces.h"
#include "gameplay/core/View/Board/Actions/SwapPieces.h"
#include "gameplay/core/View/Board/BoardPiecesIntroduced.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/CullManager.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/MatchReplacer.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/MagicFlowEvent.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/ObstaclesHelper.h"
#include "gameplay/core/View/Board/Bubbles/FlyingBubbles.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/HammerDecoration.h"
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecoration.h"
#include "gameplay/core/View/Board/Decorations/MachineDecoration.h"
#include "gameplay/core/View/Board/Decorations/ReshuffleMessageDecoration.h"
#include "gameplay/core/View/Board/HighlightManager.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/BackgroundSprite.h"
#include "gameplay/core/View/VisualScoreHelper.h"
#include "gameplay/core/util/TileVO.h"
#include "gameplay/core/View/ViewConfig.h"
#include "gameplay/core/View/Tutorial/TutorialBoosterExecutedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/UI/HUD/BonusScoreView.h"
#include "logic/LogicFacade.h"
#include <iostream>
#include "platform/display/Container.h"
#include "BasicController.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/InitializationAnimationsResolver.h"
#include "gameplay/core/View/InitializationManager.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/MasteryBarView.h"
#include "loading/AtlasPack.h"
#include "ui/CloseScreenEvent.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "ui/StackScreens.h"

namespace zarrow {

// Defaulted here and not in the header because several unique_ptr members point to types the
// header only forward-declares, and destroying them needs the complete types included above.
GameView::GameView() = default;

// dispose() has to run while the members still exist, since it calls into them. It returns early
// if it has already run, so the registration is tested once more here; a pointer left in
// IBoostersView would dangle after destruction.
GameView::~GameView() {
    dispose();
    if (IBoostersView::current() == this) IBoostersView::setCurrent(nullptr);
}

// The cast gives null when the resolver has no view and also when its view is another IGameView
// type, so callers must test the result.
GameView* GameView::current() { return dynamic_cast<GameView*>(GameResolver::view()); }

// Can run again on the same object: parts are released or overwritten as new ones are made, and
// clearing m_disposed lets a later dispose() do its work again. Order matters where one part
// receives another: the camera needs the new board layer, and the tutorials need the new hub.
void GameView::init() {
    ViewConfig::config();
    // The old tutorials and end of level leave with the old hub.
    m_tutorialManager.reset();
    // After an earlier dispose() of this view, this is the second dispose() call on the same
    // visualizer, so that method has to tolerate being repeated.
    if (m_endGameVisualizer) m_endGameVisualizer->dispose();
    m_endGameVisualizer.reset();
    const auto& holder = Zarrow::i().gameHolder();
    // Replacing m_layers alone would not take the old layers out of their parent, so they are
    // detached before the new ones are attached.
    if (m_layers && m_layers->parent()) m_layers->removeFromParent();
    m_layers = std::make_shared<Layers>();
    if (holder) holder->addChild(m_layers);
    // shared_from_this() gives the camera shared ownership of the board layer instead of a bare
    // reference. It requires the board to be held by a shared_ptr already, so the layers must be
    // built first.
    m_camera = std::make_unique<Camera>(std::static_pointer_cast<platform::Container>(
        m_layers->board().shared_from_this()));
    m_cullManager = std::make_unique<CullManager>();
    m_matchReplacer = std::make_unique<MatchReplacer>();
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        // The lambda holds a bare pointer to the camera, so the listener must not be called once
        // that camera is gone. The handle is kept because dispose() needs the same one to remove
        // it.
        m_rotationListener = RotationManager::makeListener([camera = m_camera.get()](bool landscape) {
            camera->onDeviceRotation(landscape);
        });
        rotation->addListener(m_rotationListener);
    }
    m_eventHub = std::make_unique<EventHub>();
    m_tilesManager = std::make_unique<BoardTilesManager>();
    m_piecesManager = std::make_unique<PiecesManager>();
    m_highlightManager = std::make_unique<HighlightManager>();
    m_flyingBubbles = std::make_unique<FlyingBubbles>();
    m_decorations = std::make_unique<DecorationsManager>();
    m_background = std::make_unique<BackgroundSprite>();
    // hasGui() is computed from these two flags and not from m_gui, so it turns true here for both
    // setups below, before the HUD is built.
    m_initialized = true;
    m_disposed = false;
    // The choice is made once per init(), so the pack has to be initialized beforehand to get the
    // level screen. On a first init() without it, m_gui and m_endGameVisualizer stay null and the
    // calls meant for them have no effect.
    if (GameAtlasPack::i().initialized()) {
        m_initializer = std::make_unique<InitializationManager>(InitializationAnimationsResolver::getInitialAnimations());
        m_gui = std::make_unique<GUIView>();
        m_endGameVisualizer = std::make_unique<EndGameVisualizer>();
        m_tutorialManager = std::make_unique<TutorialManager>(m_eventHub.get());
        m_minimapScreen = std::make_unique<MinimapScreen>();
        // The callback captures this, so it must not outlive the view; dispose() removes it with
        // the handle stored in m_backKey.
        m_backKey = BasicController::getInstance().addEventListener(CloseScreenEvent::CLOSE_EVENT, [this](platform::Event&) {
            onBackKey();
        });
    } else {
        m_tutorialManager = std::make_unique<TutorialManager>(m_eventHub.get());
        // No level screen: the end of the board intro starts play.
        m_introducedListener = m_eventHub->addSingleCallEventListener(BoardPiecesIntroduced::BOARD_INTRODUCED,
                                                                      [](const ViewEvent&) {
                                                                          // The controller is looked up when the event
                                                                          // arrives, not captured at init(), so one created
                                                                          // later is found and a missing one is skipped.
                                                                          if (ControllerManager* c =
                                                                                  ControllerManager::currentOrNull())
                                                                              c->activateController();
                                                                          return true;
                                                                      });
    }
    IBoostersView::setCurrent(this);
}

// The null tests cover calls made before init(). They do not look at m_disposed, and dispose()
// leaves these pointers set, so a caller that wants updates to end must stop calling.
void GameView::update(double dt) {
    if (m_piecesManager) m_piecesManager->update();
    if (m_tilesManager) m_tilesManager->update(dt);
    if (m_camera) m_camera->update(dt);
    if (m_flyingBubbles) m_flyingBubbles->update(dt);
    if (m_decorations) m_decorations->update();
}

void GameView::dispose() {
    if (m_disposed) return;
    // Set before the parts are touched, so a nested dispose() returns at once. From here on gui(),
    // hud() and tutorials() give null, although the objects behind them still exist.
    m_disposed = true;
    if (m_tutorialManager) m_tutorialManager->dispose();
    if (m_endGameVisualizer) m_endGameVisualizer->dispose();
    if (m_layers) m_layers->removeFromParent();
    if (m_gui) m_gui->dispose();
    if (m_backKey) {
        BasicController::getInstance().removeEventListener(CloseScreenEvent::CLOSE_EVENT, m_backKey);
        m_backKey = {};
    }
    if (m_decorations) m_decorations->dispose();
    if (m_background) m_background->dispose();
    // If the rotation manager is already gone there is nothing to unregister from, and only this
    // view's handle is dropped.
    if (m_rotationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_rotationListener);
        m_rotationListener.reset();
    }
    // Only this view's own registration is cleared; another view that has registered itself in the
    // meantime stays current.
    if (IBoostersView::current() == this) IBoostersView::setCurrent(nullptr);
}

// Without a pieces manager both queries answer false, so a caller waiting for the board to settle
// does not take an absent board for a settled one.
bool GameView::allPiecesStatic() { return m_piecesManager && m_piecesManager->allPiecesStatic(); }
bool GameView::noPieceAnimated() { return m_piecesManager && m_piecesManager->noPieceAnimated(); }

// The stage argument is ignored: whatever its value, the background is rendered once per call.
void GameView::informBackground(int32_t) {
    if (m_background) m_background->render();
}
void GameView::informBoardFrame(const std::vector<const TileVO*>& tiles) {
    if (m_tilesManager) m_tilesManager->placeTiles(tiles);
}
void GameView::setPieces(const std::vector<PieceVO>& pieces) {
    if (!m_piecesManager) return;
    // The manager receives the pieces before the introduction starts, because introducePieces()
    // takes no arguments and is not given them itself. Without a manager neither step runs, so no
    // introduction begins.
    m_piecesManager->init(pieces);
    BoardIntroduction::introducePieces();
}
void GameView::informStarScores(const std::vector<int32_t>& starScores, int32_t maxScore) {
    if (HudView* h = hud()) h->informStarScores(starScores, maxScore);
}
// The location is kept by the end-of-level visualizer's price manager. Without the level screen
// there is no visualizer, and the location is dropped, not stored for later.
void GameView::informPriceLocation(int32_t column, int32_t row) {
    if (m_endGameVisualizer) m_endGameVisualizer->visualPriceManager()->informPriceLocation(column, row);
}
void GameView::informPetLocation(int32_t x, int32_t y) {
    if (m_endGameVisualizer) m_endGameVisualizer->visualPriceManager()->informPetLocation(x, y);
}
void GameView::informPotionLocation(int32_t id, int32_t column, int32_t row) {
    m_potionsGameModeView.informPotionLocation(id, column, row);
}
void GameView::informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row) {
    m_chestsView.informTreasureChestLocation(opened, id, column, row);
}
void GameView::informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column, int32_t row) {
    m_pipesView.informPipeLocation(id, type, rotation, column, row);
}
void GameView::setLoseCondition(const std::string& name) {
    if (HudView* h = hud()) h->setLoseCondition(name);
}
void GameView::unlockBoosters() {
    if (HudView* h = hud()) h->unlockBoosters();
}

// This call and the piece and powerup calls after it use no member of the view: they hand their
// arguments unchanged to static actions. No null test here protects those actions, so what they
// need has to be set up by init() first.
void GameView::swapPiece(int32_t idA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY, int32_t idB,
                         int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY, bool valid) {
    SwapPieces::performSwap(idA, aStartX, aStartY, aEndX, aEndY, idB, bStartX, bStartY, bEndX, bEndY, valid);
}
void GameView::createPiece(const PieceVO& piece) { AddNewPiece::addNewPiece(piece); }
void GameView::makePieceFall(int32_t pieceId, const std::vector<GridPoint>& cells, int32_t fadeInRow) {
    MakePieceFall::makePieceFall(pieceId, cells, fadeInRow);
}
void GameView::removePieceFromMatch(const PieceVO& piece) { MatchPiece::removePiece(piece); }
void GameView::removePieceFromPowerupMatch(const PieceVO& piece, const GridPoint& destination) {
    MatchPiece::mergePiece(piece, destination);
}
void GameView::removePet(const PieceVO& pet) { MatchPiece::removePet(pet); }
void GameView::create4Powerup(const PieceVO& piece) { MatchPiece::convertTo4Powerup(piece); }
void GameView::create5Powerup(const PieceVO& piece) { MatchPiece::convertTo5Powerup(piece); }
void GameView::createPavinaMatch(const PieceVO& piece) { MatchPiece::convertToPavinaMatch(piece); }
void GameView::bombMatchPowerup(const PieceVO& bomb, const std::vector<BombMatchMember>& cells) {
    PowerupHelper::executeBombMatch(bomb, cells);
}
void GameView::swipeMatchPowerup(const PieceVO& bomb, const std::vector<SwipeMatchMember>& cells) {
    PowerupHelper::executeSwipeMatch(bomb, cells);
}
void GameView::pavinaMatchPowerup(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                                  const std::vector<int32_t>& tileIds, const JewelColor* color) {
    PowerupHelper::executePavinaMatch(bomb, pieceIds, tileIds, color);
}
void GameView::reshufle(const std::vector<ReshufleMoveVO>& moves) {
    // The piece moves are handed over first and do not depend on the decorations; only the message
    // is left out when there is no decorations manager.
    ReshuflePieces::reshuflePieces(moves);
    if (m_decorations) m_decorations->addDecoration(std::make_unique<ReshuffleMessageDecoration>());
}
void GameView::setHighlighted(int32_t column, int32_t row, int32_t pieceId) {
    if (m_highlightManager) m_highlightManager->highlight(column, row, pieceId);
}
void GameView::hintPiece(int32_t column, int32_t row) {
    if (m_highlightManager) m_highlightManager->hint(column, row);
}
void GameView::activateHighlightning() {
    if (m_highlightManager) m_highlightManager->activateConstantHighlight();
}
void GameView::deactivateHighlightning() {
    if (m_highlightManager) m_highlightManager->deactivateConstantHighlight();
}
void GameView::displayScore(int32_t column, int32_t row, int32_t matchedPieceId, int32_t pieceScore,
                            int32_t totalScore, double mastery, int32_t stars) {
    if (!m_eventHub) return;
    // Nothing is drawn yet: the values wait in the helper until the hub delivers a match event.
    // The lambda shares ownership of the helper, keeping it alive after this method returns. A
    // match event fired before this call does not reach it, so the score must be announced before
    // the match is shown.
    auto helper = std::make_shared<VisualScoreHelper>(column, row, matchedPieceId, pieceScore, totalScore, mastery, stars);
    m_eventHub->addSingleCallEventListener(MatchEvent::MATCH_EVENT,
                                           [helper](const ViewEvent& e) { return helper->onPieceMatch(e); });
}
// The HUD's total and the mastery dial change when the scored piece's match starts on screen.
void GameView::showScore(int32_t totalScore, double mastery, int32_t stars) {
    if (HudView* h = hud()) {
        h->setScore(totalScore);
        // The mastery bar is tested separately, so a HUD without one still gets the new total.
        if (MasteryBarView* bar = h->masteryBarView()) bar->setScore(mastery, stars);
    }
}

// The obstacle calls follow the same pattern as the piece actions: a static helper gets the tile
// and, where one is involved, the id of the piece.
void GameView::breakRock(const TileVO& tile, int32_t pieceId) { ObstaclesHelper::breakRock(tile, pieceId); }
void GameView::popBubble(const TileVO& tile, int32_t pieceId) { ObstaclesHelper::popBubble(tile, pieceId); }
void GameView::openCage(const TileVO& tile, int32_t pieceId) { ObstaclesHelper::openCage(tile, pieceId); }
void GameView::matchWandStar(const TileVO& tile, int32_t pieceId) { ObstaclesHelper::matchWandStar(tile, pieceId); }
void GameView::breakMetalBlock(const TileVO& tile) { ObstaclesHelper::breakMetalBlock(tile); }
void GameView::forceBreakGraniteBlock(const TileVO& tile, int32_t pieceId) {
    ObstaclesHelper::forceBreakGraniteBlock(tile, pieceId);
}
void GameView::bubbleTile(const TileVO& tile, bool success) { ObstaclesHelper::bubbleTile(tile, success); }
void GameView::matchBroom(const GridPoint& direction, const TileVO& tile, const std::vector<SwipeMatchMember>& cells) {
    ObstaclesHelper::matchBroom(direction, tile, cells);
}
void GameView::spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    // Cell indices become board distances by multiplying with the tile size, without a half-tile
    // offset: a bubble from cell (3, 2) starts at (3 * TILE_WIDTH, 2 * TILE_HEIGHT).
    if (m_flyingBubbles)
        m_flyingBubbles->spawnBubble(fromX * Camera::TILE_WIDTH, fromY * Camera::TILE_HEIGHT, toX * Camera::TILE_WIDTH,
                                     toY * Camera::TILE_HEIGHT);
}

void GameView::boosterStock(const BoosterType& type, int32_t count) {
    // The HUD can hold several booster panels, and each is told, so that their stock counts do not
    // drift apart.
    if (HudView* h = hud())
        for (BoostersPanel* p : h->panels()) p->boosterStock(type, count);
}
void GameView::boosterUsed(const BoosterType& type, double cooldown) {
    if (HudView* h = hud())
        for (BoostersPanel* p : h->panels()) p->boosterUsed(type, cooldown);
}
void GameView::hideBoostersUsageHelpers() {
    if (GUIView* g = gui()) g->hideBoostersUsageHelpers();
}
void GameView::openBoostersUsageHelpers(const BoosterType& type) {
    if (HudView* h = hud()) h->openBoostersUsageHelpers(type);
}
void GameView::disableSettings() {
    if (HudView* h = hud()) h->disableSettings();
}
void GameView::enabledSettings() {
    if (HudView* h = hud()) h->enabledSettings();
}
void GameView::openPurchasePopup(const BoosterType& type, int32_t stock) {
    if (GUIView* g = gui()) g->openPurchasePopup(type, stock);
}
void GameView::openRestartPopup() {
    if (GUIView* g = gui()) g->openRestartPopup();
}
void GameView::openExitToMapPopup() {
    if (GUIView* g = gui()) g->openExitPopup();
}

// The single way to the HUD for the methods here. It gives null before init(), after dispose(),
// without the level screen, or when the GUIView has no HUD, so each caller tests the result and
// otherwise does nothing.
HudView* GameView::hud() const {
    GUIView* g = gui();
    return g ? g->hudOrNull() : nullptr;
}

// With no screen open the back key asks to leave the level; otherwise the screen on top closes itself. Once play
// has ended nothing is left to abandon: a won level's end plays on to its win screen, and a loss opens its own.
void GameView::onBackKey() {
    if (!StackScreens::i().stackScreens().empty()) return;
    // With no controller the condition is false, so the key still goes on to the exit popup; only
    // a controller that reports a finished game blocks it.
    if (ControllerManager* controller = ControllerManager::currentOrNull(); controller && controller->gameFinished()) return;
    // Asks for the resolver's current view instead of using this, so nothing opens when the
    // resolver no longer holds a GameView.
    if (GameView* view = GameView::current()) view->openExitToMapPopup();
}
void GameView::displayExtendLooseConditionAnimation(const std::string& condition, int32_t amount) {
    if (m_decorations) m_decorations->addDecoration(std::make_unique<LoseConditionExtendedDecoration>(condition, amount));
}
void GameView::displayHammerAnimation(int32_t column, int32_t row) {
    if (m_decorations) m_decorations->addDecoration(std::make_unique<HammerDecoration>(column, row));
}
void GameView::displayMachineAnimation(const std::vector<int32_t>& pieceIds, const std::vector<int32_t>& tileIds) {
    if (m_decorations) m_decorations->addDecoration(std::make_unique<MachineDecoration>(pieceIds, tileIds));
}
void GameView::displayBonusScore(double clearX, double clearY, double prizeX, double prizeY, std::function<void()> done) {
    HudView* h = hud();
    // The caller's next step hangs on done, so without a bonus view it runs at once instead of
    // being lost. An empty done is skipped, because calling an empty std::function throws.
    if (h && h->bonusScoreView()) h->bonusScoreView()->display(clearX, clearY, prizeX, prizeY, std::move(done));
    else if (done) done();
}
void GameView::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                                   const std::string& condition) {
    // The level map is closed before the end sequence starts, for a win as well as for both kinds
    // of loss. A win does not go through reportLoss(), so the streak is not touched here.
    if (m_minimapScreen) m_minimapScreen->close();
    if (m_endGameVisualizer) m_endGameVisualizer->handleWin(baseScore, comboScore, stars, left, cleared, condition);
}
void GameView::displayLoseAnimation(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition) {
    if (m_minimapScreen) m_minimapScreen->close();
    if (m_endGameVisualizer) m_endGameVisualizer->handleLose(targetScore, stars, left, condition);
    // Called even when there is no visualizer, so the loss is reported without the level screen
    // too.
    reportLoss();
}
void GameView::displayLoseAnimationFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                               const std::string& condition) {
    if (m_minimapScreen) m_minimapScreen->close();
    if (m_endGameVisualizer) m_endGameVisualizer->handleLoseFailedScore(targetScore, stars, left, condition);
    reportLoss();
}
// Passes no follow-up, unlike reportLoss(), which uses the same reporting call to chain the streak
// update.
void GameView::processAchievementsDoneInLevel() { VisualPriceManager::reportNewAchievements(nullptr); }

void GameView::reportLoss() {
    // The follow-up captures nothing and fetches the application object when it runs, so it does
    // not depend on this view still being alive at that time.
    VisualPriceManager::reportNewAchievements([] {
        Zarrow& z = Zarrow::i();
        // Without a logic facade the streak update is skipped silently; the achievements have been
        // handed over by then.
        if (LogicFacade* facade = z.playerIO()) {
            try {
                facade->updateLevelsWonInARow(z.book(), "", -1);
            } catch (const std::exception& e) {
                // A failed update is logged and goes no further, so it cannot break off the code
                // that ran the follow-up. Exceptions not derived from std::exception still pass
                // through.
                std::cerr << "zarrow: the winning streak could not be reset: " << e.what() << "\n";
            }
        }
    });
}

void GameView::fireTileFlooded(int32_t tileId) {
    // This and the two methods that fire view events below reach their listeners only through the
    // hub, so before init() the events are dropped, not queued.
    if (m_eventHub) m_eventHub->fireEvent(MagicFlowEvent(tileId));
}
void GameView::setTimer(int32_t secondsLeft) {
    if (HudView* h = hud()) h->setTimer(secondsLeft);
}
void GameView::setMoves(int32_t movesLeft, bool warning) {
    if (HudView* h = hud()) h->setMoves(movesLeft, warning);
}
void GameView::highlightExtraMovesPowerup(double seconds) {
    if (HudView* h = hud()) h->highlightExtraMovesPowerup(seconds);
}
void GameView::makePotionFlyToCog(int32_t potionId) { m_potionsGameModeView.makePotionFlyToCog(potionId); }
void GameView::openChest(int32_t chestId, const BoosterType& booster) { m_chestsView.openChest(chestId, booster); }

void GameView::dispatchViewEvent(const std::string& type) {
    if (m_eventHub) m_eventHub->fireEvent(ViewEvent(type));
}
void GameView::fireTutorialBoosterExecuted(const BoosterType& type) {
    if (m_eventHub) m_eventHub->fireEvent(TutorialBoosterExecutedEvent(type));
}

// Goes through tutorials() and not the member, so the controller gets null after dispose() while
// the manager object still exists.
ITutorialManager* GameView::tutorialManager() { return tutorials(); }

std::optional<std::string> GameView::displayedTutorialId() {
    TutorialManager* t = tutorials();
    // The id is read only while a tutorial is on display; a missing manager and an idle one both
    // give nullopt, so callers cannot tell them apart.
    if (!t || !t->displayingTutorial()) return std::nullopt;
    return t->id();
}

} // namespace zarrow

namespace {
// The view of the running level.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Boosters view",
    [] {
        // Clears the registration whoever holds it, unlike dispose(), which checks for its own
        // view first. The callback is registered during static initialization, and the bool exists
        // only to make that happen.
        zarrow::IBoostersView::setCurrent(nullptr);
    });
} // namespace
