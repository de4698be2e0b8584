/*
 * Takes the calls the game core makes on its views, records them by name and answers questions
 * about pieces from frame counts instead of drawn animations. Calls that involve pieces go through
 * touch, which notes the frame until which a piece is busy, and isBlocked compares that with the
 * current frame. Effects that must follow an animation, such as a bomb's fuse or a bubble landing,
 * are queued with later and run from beginFrame, so the owner has to keep advancing the frame for
 * them to happen. The win and lose calls meet in finish, which settles the ending. The cells noted
 * by informBoardFrame let fireTileFlooded find its tile again from an id.
 */
#include "level/RecordingGameView.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Setup/Trigger.h"
#include "gameplay/core/Model/Setup/Waypoint.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/BombMatchMember.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/PieceVO.h"
#include "gameplay/core/util/PipeType.h"
#include "gameplay/core/util/ReshufleMoveVO.h"
#include "gameplay/core/util/SwipeMatchMember.h"
#include "gameplay/core/util/TileVO.h"
#include "level/RunnerFlow.h"

#include <algorithm>

namespace zarrow {

namespace {
// Column comes first, so column 3 in row 7 becomes "3,7"; many of the game's own calls, such as
// breakTile, take the row first.
std::string cell(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
const char* flag(bool v) { return v ? "true" : "false"; }
} // namespace

// Registers this object by address as the current boosters view, so it has to stay in place for as
// long as it is registered.
RecordingGameView::RecordingGameView(Timings timings, bool recordCalls)
    : m_timings(timings), m_recordCalls(recordCalls) {
    IBoostersView::setCurrent(this);
}

// Clears the registration only if it still points here; a view created later may have replaced it
// and must stay current.
RecordingGameView::~RecordingGameView() {
    if (IBoostersView::current() == this) IBoostersView::setCurrent(nullptr);
}

// Sets the frame before running anything, so actions that call touch or later count from the new
// frame.
void RecordingGameView::beginFrame(int32_t frame) {
    m_frame = frame;
    if (m_pending.empty()) return;
    // Due actions may queue new ones; those wait for their own frame.
    std::vector<Pending> due;
    // Entries still waiting move to the front and due ones to the back, both in queue order. At
    // frame 10, entries for 12, 9 and 10 leave 12 waiting and run 9, then 10. Due actions run in
    // the order they were queued, not by their frame numbers, and an entry whose exact frame was
    // skipped still runs.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                       [&](const Pending& p) { return p.frame > frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(m_pending.end()));
    // The due entries leave m_pending before the first action runs, because an action may call
    // later, and growing the vector would invalidate iterators into it.
    m_pending.erase(split, m_pending.end());
    for (Pending& p : due) p.action();
}

// Marks a piece as known and busy for the given number of frames from now. A negative id means no
// piece and changes nothing, not even m_lastTouch, so callers can pass ids on unchecked.
void RecordingGameView::touch(int32_t pieceId, int32_t frames) {
    if (pieceId < 0) return;
    const size_t i = static_cast<size_t>(pieceId);
    // Piece ids index the vector directly, with -1 for ids not seen yet. Growth at least doubles
    // the size to keep rising ids cheap: with 8 entries, id 8 grows it to 16 and id 40 to 41.
    if (i >= m_busyUntil.size()) m_busyUntil.resize(std::max(i + 1, m_busyUntil.size() * 2), -1);
    const int32_t until = m_frame + frames;
    // A shorter animation must not cut a longer one short: a piece busy until frame 30 and touched
    // at frame 10 for 12 frames stays busy until 30, not 22.
    m_busyUntil[i] = std::max(m_busyUntil[i], until);
    m_busyUntilAll = std::max(m_busyUntilAll, until);
    m_lastTouch = m_frame;
}

// Notes activity on the board without making a piece busy or extending m_busyUntilAll.
void RecordingGameView::touchTile() { m_lastTouch = m_frame; }

// The delay is at least one frame, so an action queued from within beginFrame cannot run in that
// same call; a delay of 0 means the next frame.
void RecordingGameView::later(int32_t frames, std::function<void()> action) {
    m_pending.push_back({m_frame + std::max(frames, 1), std::move(action)});
}

// Copies the position out of the tile because the action runs frames after the reference was
// passed in. Whether a flow is attached is checked when the action runs, not when it is queued.
void RecordingGameView::openFlowLater(const TileVO& tile) {
    const int32_t row = tile.yPosition();
    const int32_t column = tile.xPosition();
    later(m_timings.animationFrames, [this, row, column] {
        if (m_flow) m_flow->breakTile(row, column);
    });
}

// The first ending stands, except that a win replaces a loss: Lost followed by LostGoalReached
// stays Lost, while Lost followed by Won becomes Won. Nothing replaces a win.
void RecordingGameView::finish(Ending ending) {
    if (m_ending == Ending::None || ending == Ending::Won) m_ending = ending;
}

void RecordingGameView::informBackground(int32_t stage) { record("informBackground", stage); }

// Remembers the cell of each tile by id, since later calls such as fireTileFlooded bring only the
// id. Slots for ids that were not listed hold -1,-1.
void RecordingGameView::informBoardFrame(const std::vector<const TileVO*>& tiles) {
    record("informBoardFrame", tiles.size());
    for (const TileVO* tile : tiles) {
        const size_t id = static_cast<size_t>(std::max(tile->tileID(), 0));
        if (id >= m_tileCells.size()) m_tileCells.resize(id + 1, GridPoint{-1, -1});
        m_tileCells[id] = GridPoint{tile->xPosition(), tile->yPosition()};
    }
}

void RecordingGameView::setPieces(const std::vector<PieceVO>& pieces) {
    record("setPieces", pieces.size());
    m_piecesPlaced = true;
    for (const PieceVO& piece : pieces) touch(piece.pieceID(), m_timings.introFrames);
    // The intro holds the board as a whole even when the list is empty and the loop above touches
    // nothing.
    m_busyUntilAll = std::max(m_busyUntilAll, m_frame + m_timings.introFrames);
}

void RecordingGameView::informStarScores(const std::vector<int32_t>& starScores, int32_t maxScore) {
    record("informStarScores", starScores.size(), maxScore);
}
void RecordingGameView::informPriceLocation(int32_t column, int32_t row) { record("informPriceLocation", cell(column, row)); }
void RecordingGameView::informPetLocation(int32_t x, int32_t y) { record("informPetLocation", x, y); }
void RecordingGameView::informPotionLocation(int32_t id, int32_t column, int32_t row) {
    record("informPotionLocation", id, cell(column, row));
}
void RecordingGameView::informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row) {
    record("informTreasureChestLocation", flag(opened), id, cell(column, row));
}
void RecordingGameView::informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column,
                                           int32_t row) {
    record("informPipeLocation", id, type.name(), rotation, cell(column, row));
}
void RecordingGameView::setLoseCondition(const std::string& name) { record("setLoseCondition", name); }
void RecordingGameView::unlockBoosters() { record("unlockBoosters"); }

void RecordingGameView::swapPiece(int32_t idA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY,
                                  int32_t idB, int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY,
                                  bool valid) {
    record("swapPiece", idA, cell(aStartX, aStartY), cell(aEndX, aEndY), idB, cell(bStartX, bStartY),
           cell(bEndX, bEndY), flag(valid));
    // Counts invalid swaps as well as valid ones; both kinds keep the two pieces busy.
    ++m_swaps;
    touch(idA, m_timings.animationFrames);
    touch(idB, m_timings.animationFrames);
}

void RecordingGameView::createPiece(const PieceVO& piece) {
    record("createPiece", piece.pieceID(), piece.jewelColor());
    touch(piece.pieceID(), m_timings.animationFrames);
}

// The piece is busy for the same number of frames however many cells it falls through. The touch
// stays outside the recording check so that timing is the same with recording on or off.
void RecordingGameView::makePieceFall(int32_t pieceId, const std::vector<GridPoint>& cells, int32_t fadeInRow) {
    if (m_recordCalls) {
        std::string path;
        // Joins the cells in falling order, for example "3,0>3,1>3,2". The string is needed only
        // for the record, so it is not built when recording is off.
        for (const GridPoint& p : cells) path += (path.empty() ? "" : ">") + cell(p.x, p.y);
        record("makePieceFall", pieceId, path, fadeInRow);
    }
    touch(pieceId, m_timings.animationFrames);
}

void RecordingGameView::removePieceFromMatch(const PieceVO& piece) {
    // Extra data is optional; a piece without it, or without a "blown" entry, is recorded as not
    // blown.
    const bool blown = piece.extraData() && piece.extraData()->value("blown", false);
    record("removePieceFromMatch", piece.pieceID(), flag(blown));
    touch(piece.pieceID(), m_timings.animationFrames);
}

void RecordingGameView::removePieceFromPowerupMatch(const PieceVO& piece, const GridPoint& destination) {
    record("removePieceFromPowerupMatch", piece.pieceID(), cell(destination.x, destination.y));
    touch(piece.pieceID(), m_timings.animationFrames);
}

void RecordingGameView::removePet(const PieceVO& pet) {
    record("removePet", pet.pieceID());
    touch(pet.pieceID(), m_timings.animationFrames);
}

// Shared by both bomb calls, with the name telling them apart in the record. The bomb is busy for
// its creation animation, while the fuse runs on its own count and then asks the controller to
// match the piece.
void RecordingGameView::createBomb(const char* name, const PieceVO& piece) {
    record(name, piece.pieceID(), piece.jewelType());
    touch(piece.pieceID(), m_timings.animationFrames);
    const int32_t id = piece.pieceID();
    // Captures only the id, as the piece reference may not last until the fuse ends. The
    // controller is looked up at that moment, and without one the fuse ends with no effect.
    later(m_timings.fuseFrames, [id] {
        if (ControllerManager* c = ControllerManager::currentOrNull()) c->forcePieceMatch(id);
    });
}

void RecordingGameView::create4Powerup(const PieceVO& piece) { createBomb("create4Powerup", piece); }
void RecordingGameView::create5Powerup(const PieceVO& piece) { createBomb("create5Powerup", piece); }

// Unlike createBomb this queues no fuse, so the view does not set the piece off by itself.
void RecordingGameView::createPavinaMatch(const PieceVO& piece) {
    record("createPavinaMatch", piece.pieceID(), piece.jewelType());
    touch(piece.pieceID(), m_timings.animationFrames);
}

void RecordingGameView::bombMatchPowerup(const PieceVO& bomb, const std::vector<BombMatchMember>& cells) {
    record("bombMatchPowerup", bomb.pieceID(), cells.size());
    touch(bomb.pieceID(), m_timings.animationFrames);
    // Members with a negative piece id are skipped by touch, so the list can be walked without a
    // check.
    for (const BombMatchMember& m : cells) touch(m.pieceID(), m_timings.animationFrames);
}

void RecordingGameView::swipeMatchPowerup(const PieceVO& bomb, const std::vector<SwipeMatchMember>& cells) {
    record("swipeMatchPowerup", bomb.pieceID(), cells.size());
    touch(bomb.pieceID(), m_timings.animationFrames);
    for (const SwipeMatchMember& m : cells) touch(m.pieceID(), m_timings.animationFrames);
}

// The pieces become busy, while the tiles are only counted in the record. A null color is allowed
// and recorded as "none".
void RecordingGameView::pavinaMatchPowerup(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                                           const std::vector<int32_t>& tileIds, const JewelColor* color) {
    record("pavinaMatchPowerup", bomb.pieceID(), pieceIds.size(), tileIds.size(), color ? color->name() : "none");
    touch(bomb.pieceID(), m_timings.animationFrames);
    for (int32_t id : pieceIds) touch(id, m_timings.animationFrames);
}

void RecordingGameView::reshufle(const std::vector<ReshufleMoveVO>& moves) {
    record("reshufle", moves.size());
    // A reshuffle keeps its pieces busy for twice the normal animation time.
    for (const ReshufleMoveVO& m : moves) touch(m.piece(), m_timings.animationFrames * 2);
}

void RecordingGameView::setHighlighted(int32_t column, int32_t row, int32_t pieceId) {
    record("setHighlighted", cell(column, row), pieceId);
}
void RecordingGameView::hintPiece(int32_t column, int32_t row) { record("hintPiece", cell(column, row)); }
void RecordingGameView::activateHighlightning() { record("activateHighlightning"); }
void RecordingGameView::deactivateHighlightning() { record("deactivateHighlightning"); }

void RecordingGameView::displayScore(int32_t column, int32_t row, int32_t matchedPieceId, int32_t pieceScore,
                                     int32_t totalScore, double, int32_t stars) {
    record("displayScore", cell(column, row), matchedPieceId, pieceScore, totalScore, stars);
}

// Besides noting the activity, a broken rock opens its cell to the flow once the animation time
// has passed; the other tile calls below do not.
void RecordingGameView::breakRock(const TileVO& tile, int32_t pieceId) {
    record("breakRock", tile.tileID(), tile.state(), pieceId);
    touchTile();
    openFlowLater(tile);
}
void RecordingGameView::popBubble(const TileVO& tile, int32_t pieceId) {
    record("popBubble", tile.tileID(), tile.state(), pieceId);
    touchTile();
}
void RecordingGameView::openCage(const TileVO& tile, int32_t pieceId) {
    record("openCage", tile.tileID(), tile.state(), pieceId);
    touchTile();
}
void RecordingGameView::matchWandStar(const TileVO& tile, int32_t pieceId) {
    record("matchWandStar", tile.tileID(), tile.state(), pieceId);
    touchTile();
}
void RecordingGameView::breakMetalBlock(const TileVO& tile) {
    record("breakMetalBlock", tile.tileID(), tile.state());
    touchTile();
}
void RecordingGameView::forceBreakGraniteBlock(const TileVO& tile, int32_t pieceId) {
    record("forceBreakGraniteBlock", tile.tileID(), tile.state(), pieceId);
    touchTile();
}
void RecordingGameView::bubbleTile(const TileVO& tile, bool success) {
    record("bubbleTile", tile.tileID(), tile.state(), flag(success));
    touchTile();
}
void RecordingGameView::matchBroom(const GridPoint& direction, const TileVO& tile,
                                   const std::vector<SwipeMatchMember>& cells) {
    record("matchBroom", cell(direction.x, direction.y), tile.tileID(), cells.size());
    touchTile();
    for (const SwipeMatchMember& m : cells) touch(m.pieceID(), m_timings.animationFrames);
}

// The bubble takes effect only when it lands: after bubbleFrames the controller is told to bubble
// the target cell. The start cell matters only for the record.
void RecordingGameView::spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    record("spawnBubble", cell(fromX, fromY), cell(toX, toY));
    touchTile();
    later(m_timings.bubbleFrames, [toX, toY] {
        if (ControllerManager* c = ControllerManager::currentOrNull()) c->bubbleTile(toX, toY);
    });
}

void RecordingGameView::boosterStock(const BoosterType& type, int32_t count) { record("boosterStock", type.name(), count); }
void RecordingGameView::boosterUsed(const BoosterType& type, double cooldown) { record("boosterUsed", type.name(), cooldown); }
void RecordingGameView::hideBoostersUsageHelpers() { record("hideBoostersUsageHelpers"); }
void RecordingGameView::disableSettings() { record("disableSettings"); }
void RecordingGameView::displayExtendLooseConditionAnimation(const std::string& condition, int32_t amount) {
    record("displayExtendLooseConditionAnimation", condition, amount);
}
void RecordingGameView::displayHammerAnimation(int32_t column, int32_t row) {
    record("displayHammerAnimation", cell(column, row));
}
void RecordingGameView::displayMachineAnimation(const std::vector<int32_t>& pieceIds,
                                                const std::vector<int32_t>& tileIds) {
    record("displayMachineAnimation", pieceIds.size(), tileIds.size());
    for (int32_t id : pieceIds) touch(id, m_timings.animationFrames);
}
void RecordingGameView::displayBonusScore(double, double, double, double, std::function<void()> done) {
    record("displayBonusScore");
    // There is no score animation to wait for, so the callback runs at once, before this call
    // returns. Callers must be ready for that; an empty callback is skipped.
    if (done) done();
}

void RecordingGameView::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left,
                                            int32_t cleared, const std::string& condition) {
    record("displayWinAnimation", baseScore, comboScore, stars, left, cleared, condition);
    finish(Ending::Won);
}
void RecordingGameView::displayLoseAnimation(int32_t targetScore, int32_t stars, int32_t left,
                                             const std::string& condition) {
    record("displayLoseAnimation", targetScore, stars, left, condition);
    finish(Ending::Lost);
}
void RecordingGameView::displayLoseAnimationFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                                        const std::string& condition) {
    record("displayLoseAnimationFailedScore", targetScore, stars, left, condition);
    finish(Ending::LostGoalReached);
}

// Needs informBoardFrame to have been called first, since that is where the id gets its cell. An
// id outside the noted range is recorded and otherwise ignored.
void RecordingGameView::fireTileFlooded(int32_t tileId) {
    record("fireTileFlooded", tileId);
    // A broom's tile view sets the broom off when the magic reaches it.
    if (tileId < 0 || static_cast<size_t>(tileId) >= m_tileCells.size()) return;
    const GridPoint at = m_tileCells[static_cast<size_t>(tileId)];
    ModelManager* model = GameResolver::modelOrNull();
    // The tile is read from the model now, so its present kind decides, not the one it had when
    // the frame was announced. A broom is set off within this call, without going through later.
    BoardTile* tile = model ? model->board().tileAt(at.x, at.y) : nullptr;
    if (!tile || tile->kind() != TileStateKind::Broom) return;
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->executeBroom(at.x, at.y, tile->state()->name());
}

void RecordingGameView::setTimer(int32_t secondsLeft) { record("setTimer", secondsLeft); }
void RecordingGameView::setMoves(int32_t movesLeft, bool warning) { record("setMoves", movesLeft, flag(warning)); }
void RecordingGameView::highlightExtraMovesPowerup(double seconds) { record("highlightExtraMovesPowerup", seconds); }
void RecordingGameView::makePotionFlyToCog(int32_t potionId) { record("makePotionFlyToCog", potionId); }
void RecordingGameView::openChest(int32_t chestId, const BoosterType& booster) {
    record("openChest", chestId, booster.name());
}

// An id counts as known once touch has given it a frame; ids that a resize merely made room for
// still hold -1.
bool RecordingGameView::hasPiece(int32_t pieceId) {
    return pieceId >= 0 && static_cast<size_t>(pieceId) < m_busyUntil.size() &&
           m_busyUntil[static_cast<size_t>(pieceId)] >= 0;
}
// The end frame itself is free: a piece touched at frame 10 for 12 frames is blocked through frame
// 21 and free at 22.
bool RecordingGameView::isBlocked(int32_t pieceId) {
    return hasPiece(pieceId) && m_busyUntil[static_cast<size_t>(pieceId)] > m_frame;
}
// Gives one fixed name for whatever keeps the piece busy, and an empty string when nothing does.
std::string RecordingGameView::blockingAnimation(int32_t pieceId) {
    return isBlocked(pieceId) ? "runner.Animation" : "";
}
void RecordingGameView::addPiece(const PieceVO& piece) {
    record("addPiece", piece.pieceID());
    // Zero frames make the piece known without blocking it, because its end frame equals the
    // current one.
    touch(piece.pieceID(), 0);
}

// A window that has been set takes precedence; otherwise the whole board counts as visible, with
// its size read from the current model on each call.
Bounds RecordingGameView::getCurrentBounds() {
    if (m_window) return *m_window;
    GameBoard& board = ModelManager::current().board();
    return Bounds(0, 0, board.boardWidth(), board.boardHeight());
}

void RecordingGameView::init(int32_t rows, int32_t columns, const std::vector<Waypoint>& waypoints,
                             const std::vector<Trigger>&) {
    record("camera.init", rows, columns, waypoints.size());
}

const std::string& RecordingGameView::id() {
    // The function returns a reference, so the empty id needs storage that outlives the call.
    static const std::string none;
    return m_tutorial ? *m_tutorial : none;
}

void RecordingGameView::dispatchViewEvent(const std::string& type) { record("event", type); }
void RecordingGameView::fireTutorialBoosterExecuted(const BoosterType& type) {
    record("tutorial.booster.executed", type.name());
}

void RecordingGameView::rotatePipe(int32_t id, double degrees) { record("rotatePipe", id, degrees); }
void RecordingGameView::fillPipe(int32_t id, double value) { record("fillPipe", id, value); }
void RecordingGameView::scorePipe(int32_t id, int32_t points) { record("scorePipe", id, points); }
void RecordingGameView::disablePipes() { record("disablePipes"); }
void RecordingGameView::animateFinalScore() { record("animateFinalScore"); }

void RecordingGameView::ScoreOverlay::enable(int32_t goals) { m_view.record("score.enable", goals); }
// Records its own short line, then forwards to the view's win animation, which records the full
// values and settles the ending. This overlay receives no left or cleared values, so it passes 0
// and 100.
void RecordingGameView::ScoreOverlay::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                                          const std::string& condition) {
    m_view.record("score.displayWinAnimation", stars);
    m_view.displayWinAnimation(baseScore, comboScore, stars, 0, 100, condition);
}
void RecordingGameView::PotionsOverlay::enable(int32_t potions) { m_view.record("potions.enable", potions); }
// Forwards like the score overlay, but passes on the left and cleared values it was given.
void RecordingGameView::PotionsOverlay::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                                            int32_t left, int32_t cleared,
                                                            const std::string& condition) {
    m_view.record("potions.displayWinAnimation", stars);
    m_view.displayWinAnimation(baseScore, comboScore, stars, left, cleared, condition);
}
void RecordingGameView::PetsWidget::enable(int32_t goal) { m_view.record("pets.enable", goal); }
void RecordingGameView::PetsWidget::petRescued(int32_t n) { m_view.record("pets.petRescued", n); }
void RecordingGameView::PetsWidget::endGame() { m_view.record("pets.endGame"); }

} // namespace zarrow
