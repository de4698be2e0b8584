#pragma once

#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/View/Board/BatchManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Chests/ChestsView.h"
#include "gameplay/core/View/Pipes/PipesView.h"
#include "gameplay/core/View/PotionsMode/PotionsGameModeView.h"
#include "gameplay/core/View/ScoreMode/ScoreGameModeView.h"
#include "platform/core/EventListener.h"

#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class BackgroundSprite;
class BoardTilesManager;
class BoosterType;
class CullManager;
class DecorationsManager;
class FlyingBubbles;
class GUIView;
class HighlightManager;
class HudView;
class InitializationManager;
class MinimapScreen;
class EventHub;
class Layers;
class MatchReplacer;
class TutorialManager;
class EndGameVisualizer;

// The running level's view facade: it owns the display layers, the camera, the board's tile and piece views and
// their animation queue and event hub, and forwards the controller's calls to the piece actions and tile views.
// With the in-level pack registered it also builds the level screen: the HUD with its popups, the goal views, the
// level map and the start sequence (HUD intro, level map, ready-go); without it (tools, board tests) the end of the
// board intro starts play. The level's tutorials are made with it either way, from the book's loaded description.
class GameView : public IGameView, public IBoostersView {
public:
    GameView();
    ~GameView() override;

    // The running level's facade, or null while none is registered.
    static GameView* current();

    // Parts.
    BatchManager& batchManager() { return m_batchManager; }
    Layers* layers() const { return m_layers.get(); }
    CullManager* cullManager() const { return m_cullManager.get(); }
    MatchReplacer* matchReplacer() const { return m_matchReplacer.get(); }
    EventHub* eventHub() const { return m_eventHub.get(); }
    BoardTilesManager* tilesManager() const { return m_tilesManager.get(); }
    HighlightManager* highlightManager() const { return m_highlightManager.get(); }
    FlyingBubbles* flyingBubbles() const { return m_flyingBubbles.get(); }
    DecorationsManager* decorations() const { return m_decorations.get(); }
    BackgroundSprite* background() const { return m_background.get(); }
    // A shown score's new total, mastery and stars, for the HUD.
    void showScore(int32_t totalScore, double mastery, int32_t stars);
    bool initialized() const { return m_initialized; }
    // Null until init, and again after dispose.
    GUIView* gui() const { return m_disposed ? nullptr : m_gui.get(); }
    InitializationManager* initializer() const { return m_initializer.get(); }
    MinimapScreen* minimapScreen() const { return m_minimapScreen.get(); }
    ScoreGameModeView& scoreModeView() { return m_scoreGameModeView; }
    PotionsGameModeView& potionsModeView() { return m_potionsGameModeView; }
    bool disposed() const { return m_disposed; }

    // IGameView.
    void init() override;
    void update(double dt) override;
    void dispose() override;
    Camera* camera() override { return m_camera.get(); }
    PiecesManager* piecesManager() override { return m_piecesManager.get(); }
    IPipesView* pipesView() override { return &m_pipesView; }
    PipesView& pipes() { return m_pipesView; }
    ChestsView& chestsView() { return m_chestsView; }
    IScoreGameModeView* scoreGameModeView() override { return &m_scoreGameModeView; }
    IPotionsGameModeView* potionsGameModeView() override { return &m_potionsGameModeView; }
    ITutorialManager* tutorialManager() override;
    // The level's tutorials; null before init and after dispose.
    TutorialManager* tutorials() const { return m_disposed ? nullptr : m_tutorialManager.get(); }
    // The end of the level; null without the level screen.
    EndGameVisualizer* endGamevisualizer() const { return m_endGameVisualizer.get(); }
    // The level screen is up (from init until dispose); the controller counts the limit down only then.
    bool hasGui() override { return m_initialized && !m_disposed; }
    void openPurchasePopup(const BoosterType& type, int32_t stock) override;
    void openRestartPopup() override;
    void openExitToMapPopup() override;
    void openBoostersUsageHelpers(const BoosterType& type) override;
    void enabledSettings() override;
    bool allPiecesStatic() override;
    bool noPieceAnimated() override;

    void informBackground(int32_t stage) override;
    void informBoardFrame(const std::vector<const TileVO*>& tiles) override;
    void setPieces(const std::vector<PieceVO>& pieces) override;
    void informStarScores(const std::vector<int32_t>& starScores, int32_t maxScore) override;
    void informPriceLocation(int32_t column, int32_t row) override;
    void informPetLocation(int32_t x, int32_t y) override;
    void informPotionLocation(int32_t id, int32_t column, int32_t row) override;
    void informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row) override;
    void informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column, int32_t row) override;
    void setLoseCondition(const std::string& name) override;
    void unlockBoosters() override;

    void swapPiece(int32_t idA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY, int32_t idB,
                   int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY, bool valid) override;
    void createPiece(const PieceVO& piece) override;
    void makePieceFall(int32_t pieceId, const std::vector<GridPoint>& cells, int32_t fadeInRow = -1) override;
    void removePieceFromMatch(const PieceVO& piece) override;
    void removePieceFromPowerupMatch(const PieceVO& piece, const GridPoint& destination) override;
    void removePet(const PieceVO& pet) override;
    void create4Powerup(const PieceVO& piece) override;
    void create5Powerup(const PieceVO& piece) override;
    void createPavinaMatch(const PieceVO& piece) override;
    void bombMatchPowerup(const PieceVO& bomb, const std::vector<BombMatchMember>& cells) override;
    void swipeMatchPowerup(const PieceVO& bomb, const std::vector<SwipeMatchMember>& cells) override;
    void pavinaMatchPowerup(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                            const std::vector<int32_t>& tileIds, const JewelColor* color) override;
    void reshufle(const std::vector<ReshufleMoveVO>& moves) override;
    void setHighlighted(int32_t column, int32_t row, int32_t pieceId) override;
    void hintPiece(int32_t column, int32_t row) override;
    void activateHighlightning() override;
    void deactivateHighlightning() override;
    void displayScore(int32_t column, int32_t row, int32_t matchedPieceId, int32_t pieceScore, int32_t totalScore,
                      double mastery, int32_t stars) override;

    void breakRock(const TileVO& tile, int32_t pieceId) override;
    void popBubble(const TileVO& tile, int32_t pieceId) override;
    void openCage(const TileVO& tile, int32_t pieceId) override;
    void matchWandStar(const TileVO& tile, int32_t pieceId) override;
    void breakMetalBlock(const TileVO& tile) override;
    void forceBreakGraniteBlock(const TileVO& tile, int32_t pieceId) override;
    void bubbleTile(const TileVO& tile, bool success) override;
    void matchBroom(const GridPoint& direction, const TileVO& tile, const std::vector<SwipeMatchMember>& cells) override;
    void spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override;

    void boosterStock(const BoosterType& type, int32_t count) override;
    void boosterUsed(const BoosterType& type, double cooldown) override;
    void hideBoostersUsageHelpers() override;
    void disableSettings() override;
    void displayExtendLooseConditionAnimation(const std::string& condition, int32_t amount) override;
    void displayHammerAnimation(int32_t column, int32_t row) override;
    void displayMachineAnimation(const std::vector<int32_t>& pieceIds, const std::vector<int32_t>& tileIds) override;
    void displayBonusScore(double startX, double startY, double targetX, double targetY,
                           std::function<void()> done) override;
    void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                             const std::string& condition) override;
    void displayLoseAnimation(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition) override;
    void displayLoseAnimationFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                         const std::string& condition) override;
    void processAchievementsDoneInLevel() override;

    // ILevelView.
    void fireTileFlooded(int32_t tileId) override;
    void setTimer(int32_t secondsLeft) override;
    void setMoves(int32_t movesLeft, bool warning) override;
    void highlightExtraMovesPowerup(double seconds) override;
    void makePotionFlyToCog(int32_t potionId) override;
    void openChest(int32_t chestId, const BoosterType& booster) override;

    // IBoostersView: events go to the view's event hub.
    void dispatchViewEvent(const std::string& type) override;
    void fireTutorialBoosterExecuted(const BoosterType& type) override;
    std::optional<std::string> displayedTutorialId() override;
    void hideIntermediateLoading() override {}

private:
    void onBackKey();
    // After a loss: the achievements reached in the level, then the end of the winning streak.
    void reportLoss();
    HudView* hud() const;

    // Declared first so that it outlives every animation registered in it.
    BatchManager m_batchManager;
    ScoreGameModeView m_scoreGameModeView;
    PotionsGameModeView m_potionsGameModeView;
    ChestsView m_chestsView;
    PipesView m_pipesView;
    std::shared_ptr<Layers> m_layers;
    std::unique_ptr<Camera> m_camera;
    std::unique_ptr<CullManager> m_cullManager;
    std::unique_ptr<MatchReplacer> m_matchReplacer;
    std::unique_ptr<EventHub> m_eventHub;
    std::unique_ptr<BoardTilesManager> m_tilesManager;
    std::unique_ptr<PiecesManager> m_piecesManager;
    std::unique_ptr<HighlightManager> m_highlightManager;
    std::unique_ptr<FlyingBubbles> m_flyingBubbles;
    std::unique_ptr<DecorationsManager> m_decorations;
    std::unique_ptr<BackgroundSprite> m_background;
    // Without the level screen, listens for the end of the board intro, which then starts play.
    EventHub::Handle m_introducedListener;
    std::unique_ptr<InitializationManager> m_initializer;
    std::unique_ptr<GUIView> m_gui;
    std::unique_ptr<EndGameVisualizer> m_endGameVisualizer;
    std::unique_ptr<TutorialManager> m_tutorialManager;
    std::unique_ptr<MinimapScreen> m_minimapScreen;
    platform::EventListener m_backKey;
    std::shared_ptr<const std::function<void(bool)>> m_rotationListener;
    bool m_initialized = false;
    bool m_disposed = false;
};

} // namespace zarrow
