/*
 * Answers the game's view calls from memory instead of drawing: one object implements the game
 * view, the pieces manager, the camera, the tutorial, the boosters and the pipes, and the getters
 * return that same object, so calls through any of these interfaces share one frame counter, one
 * set of busy times and one call list. Time is counted in frames given to beginFrame, not in
 * seconds given to update. The score, potions and pets views are small nested objects that refer
 * back to their owner. A host steps the frames, lets the game make its calls and then reads the
 * ending and the recorded lines.
 */
#pragma once

#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Model/AncientPipes/IPipesView.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/Controller/View/IPiecesManager.h"
#include "gameplay/core/Controller/View/ITutorialManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zarrow {

// Only a pointer to the flow is kept here, so this declaration is enough and users of the header
// do not pull in the flow's grid.
class RunnerFlow;

// A level view without a screen, for playing levels headless: every piece view it is told about stays busy for a
// set number of frames after its last call; bombs arm, bubbles land, rocks open the flow and flooded brooms sweep
// after fixed delays. With recording on, every call is kept as one line of text ("name arg arg ...").
class RecordingGameView : public IGameView,
                          public IPiecesManager,
                          public ICamera,
                          public ITutorialManager,
                          public IBoostersView,
                          public IPipesView {
public:
    // Lengths in frames, so their real duration depends on the rate the host steps at: at 60
    // frames a second the default 12 lasts 0.2 s, at 30 it lasts 0.4 s.
    struct Timings {
        // Frames a piece view is busy after a call that moves or changes it.
        int32_t animationFrames = 12;
        // Frames of the start animation's piece intro.
        int32_t introFrames = 30;
        // Frames from a bomb's creation to the end of its arming.
        int32_t fuseFrames = 36;
        // Frames of a flying bubble.
        int32_t bubbleFrames = 30;
    };

    // Ends of the level as the view hears them.
    enum class Ending { None, Won, Lost, LostGoalReached };

    // Recording is chosen here for the life of the view; no setter changes it later.
    RecordingGameView(Timings timings, bool recordCalls);
    ~RecordingGameView() override;

    // The flow is not owned. The pointer is kept as given, so the flow has to outlive its use by
    // this view, or be replaced with another call here.
    void setFlow(RunnerFlow* flow) { m_flow = flow; }
    // Runs what is due this frame (bomb arming, bubble landings, flooded brooms, opened rocks).
    void beginFrame(int32_t frame);
    int32_t frame() const { return m_frame; }
    // The frame of the last call that touched a piece or tile.
    int32_t lastTouchFrame() const { return m_lastTouch; }

    bool recording() const { return m_recordCalls; }
    // This is the live list, not a copy: later recorded calls extend it and clearCalls empties it.
    // Copy it to compare two stretches of play.
    const std::vector<std::string>& calls() const { return m_calls; }
    // Drops the recorded lines alone; the ending, the swap count, the tutorial and the busy times
    // stay, so a caller can clear between stretches of one level.
    void clearCalls() { m_calls.clear(); }
    Ending ending() const { return m_ending; }
    int32_t swapsShown() const { return m_swaps; }
    // The tutorial step shown, none by default.
    void setTutorial(std::optional<std::string> id) { m_tutorial = std::move(id); }

    // IGameView.
    void init() override {}
    // The seconds are ignored and no line is recorded. A host that calls only this never moves the
    // frame counter, so pieces that are busy would stay busy.
    void update(double) override {}
    // Releases nothing, so the ending and the recorded calls can still be read after the game has
    // disposed of its view.
    void dispose() override {}
    // The name is passed as text because record cannot know its caller. Renaming the method
    // therefore leaves the recorded line as it was, and anything that compares lines depends on
    // this text.
    void processAchievementsDoneInLevel() override { record("processAchievementsDoneInLevel"); }
    // This getter and the others that return this object, or a member of it, give out pointers
    // that the view owns: they are valid as long as the view is and must not be deleted.
    ICamera* camera() override { return this; }
    IPiecesManager* piecesManager() override { return this; }
    IPipesView* pipesView() override { return this; }
    IScoreGameModeView* scoreGameModeView() override { return &m_score; }
    IPotionsGameModeView* potionsGameModeView() override { return &m_potions; }
    ITutorialManager* tutorialManager() override { return this; }
    // Answers yes although nothing is drawn, so callers that branch on it take the path they take
    // with a screen.
    bool hasGui() override { return true; }
    // Both conditions are needed: m_busyUntilAll starts at 0, so without m_piecesPlaced an empty
    // board would count as static on frame 0. The end frame itself is free: with m_busyUntilAll at
    // 42, frame 41 is still busy and frame 42 is static.
    bool allPiecesStatic() override { return m_piecesPlaced && m_frame >= m_busyUntilAll; }
    // The view keeps one busy time and does not tell falling from other animation, so both
    // questions share one answer.
    bool noPieceAnimated() override { return allPiecesStatic(); }
    // Overrides nothing, so it can be reached only through the concrete type, not through
    // IGameView.
    IExtraModeWidget& petsWidget() { return m_widget; }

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
    void makePieceFall(int32_t pieceId, const std::vector<GridPoint>& cells, int32_t fadeInRow) override;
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

    // ILevelView.
    void fireTileFlooded(int32_t tileId) override;
    void setTimer(int32_t secondsLeft) override;
    void setMoves(int32_t movesLeft, bool warning) override;
    void highlightExtraMovesPowerup(double seconds) override;
    void makePotionFlyToCog(int32_t potionId) override;
    void openChest(int32_t chestId, const BoosterType& booster) override;

    // IPiecesManager.
    bool hasPiece(int32_t pieceId) override;
    bool isBlocked(int32_t pieceId) override;
    std::string blockingAnimation(int32_t pieceId) override;
    void addPiece(const PieceVO& piece) override;

    // ICamera: the whole board (or the window given), still, at its last waypoint.
    Bounds getCurrentBounds() override;
    // An empty value drops the window and brings back the whole board.
    void setWindow(std::optional<Bounds> window) { m_window = std::move(window); }
    // Shares its name with the game view's init, which takes no arguments; the argument list alone
    // decides which of the two is called.
    void init(int32_t rows, int32_t columns, const std::vector<Waypoint>& waypoints,
              const std::vector<Trigger>& triggers) override;
    bool isMoving() override { return false; }
    bool onLastWaypoint() override { return true; }
    // Far above ordinary waits, so a check that the camera has rested for some time passes at
    // once.
    double cameraStillTime() override { return 1e9; }
    // The camera stands still, so there is nothing for a trigger to set off.
    void checkTriggers(int32_t, int32_t) override {}

    // ITutorialManager.
    bool displayingTutorial() override { return m_tutorial.has_value(); }
    // Returns a reference, so the string has to live longer than the call. displayedTutorialId
    // returns a copy instead and can also say that there is no tutorial.
    const std::string& id() override;

    // IBoostersView.
    void dispatchViewEvent(const std::string& type) override;
    void fireTutorialBoosterExecuted(const BoosterType& type) override;
    std::optional<std::string> displayedTutorialId() override { return m_tutorial; }
    void hideIntermediateLoading() override {}

    // IPipesView.
    void rotatePipe(int32_t id, double degrees) override;
    void fillPipe(int32_t id, double value) override;
    void scorePipe(int32_t id, int32_t points) override;
    void disablePipes() override;
    void animateFinalScore() override;

private:
    // As a nested class it may use the private members of the view, such as record and finish,
    // through its reference.
    class ScoreOverlay : public IScoreGameModeView {
    public:
        explicit ScoreOverlay(RecordingGameView& view) : m_view(view) {}
        void enable(int32_t goals) override;
        void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                 const std::string& condition) override;

    private:
        RecordingGameView& m_view;
    };
    class PotionsOverlay : public IPotionsGameModeView {
    public:
        explicit PotionsOverlay(RecordingGameView& view) : m_view(view) {}
        void enable(int32_t potions) override;
        void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                                 const std::string& condition) override;

    private:
        RecordingGameView& m_view;
    };
    class PetsWidget : public IExtraModeWidget {
    public:
        explicit PetsWidget(RecordingGameView& view) : m_view(view) {}
        void enable(int32_t goal) override;
        void petRescued(int32_t n) override;
        void endGame() override;
        // A fixed position, as no layout runs here; whatever is computed from it comes out the
        // same on every run.
        double x() override { return 100; }
        double y() override { return 20; }

    private:
        RecordingGameView& m_view;
    };

    // Empty means the whole board.
    std::optional<Bounds> m_window;
    // An action put off to a later frame. It runs after the call that queued it has returned, so
    // it must not capture references to that call's arguments or locals.
    struct Pending {
        int32_t frame;
        std::function<void()> action;
    };

    // Keeps one line when recording.
    template <typename... Args>
    void record(const char* name, const Args&... args) {
        // Leaves before the stream is built, so play without recording pays nothing for
        // formatting.
        if (!m_recordCalls) return;
        std::ostringstream out;
        // The arguments follow, each after one space: record("fillPipe", 3, 0.5) keeps "fillPipe 3
        // 0.5", and a call without arguments keeps the bare name. Text is not quoted, so an
        // argument with spaces in it reads like several arguments. Doubles use the stream's
        // default of six significant digits.
        out << name;
        ((out << ' ' << args), ...);
        m_calls.push_back(out.str());
    }
    void touch(int32_t pieceId, int32_t frames);
    void touchTile();
    void later(int32_t frames, std::function<void()> action);
    // A new bomb: its view arms it, then sets it off.
    void createBomb(const char* name, const PieceVO& piece);
    // Opens the flow at the tile once its break has played.
    void openFlowLater(const TileVO& tile);
    void finish(Ending ending);

    Timings m_timings;
    bool m_recordCalls;
    std::vector<std::string> m_calls;
    // The view's clock. Busy times are compared with it directly, so they have to be frame numbers
    // on the same scale, not remaining counts.
    int32_t m_frame = 0;
    int32_t m_lastTouch = 0;
    // One bound for the whole board, which saves allPiecesStatic a walk over the pieces. It must
    // not be lower than a piece's own busy time, or the board would count as static while that
    // piece still moves.
    int32_t m_busyUntilAll = 0;
    bool m_piecesPlaced = false;
    // By piece id: the frame until which the view is busy; -1 for no view.
    std::vector<int32_t> m_busyUntil;
    // By tile id: the tile's cell.
    std::vector<GridPoint> m_tileCells;
    std::vector<Pending> m_pending;
    RunnerFlow* m_flow = nullptr;
    std::optional<std::string> m_tutorial;
    Ending m_ending = Ending::None;
    int32_t m_swaps = 0;
    // These three keep a reference to the view they are built in, and a reference cannot be
    // rebound, so the view has to stay where it was constructed. They only store it during
    // construction and call nothing on it.
    ScoreOverlay m_score{*this};
    PotionsOverlay m_potions{*this};
    PetsWidget m_widget{*this};
};

} // namespace zarrow
