/*
 * Runs the board operations of one level and collects what they did as an ordered list of records.
 * init comes first, because it creates the score and achievement managers that the moves use. A
 * player operation then resets the move state, changes the board and, for a regular swap, a broom
 * or a forced match, runs processBoard until no match is left. Falling and refilling are not part
 * of these operations: makePiecesFall is a separate step that the caller asks for.
 */
#include "gameplay/core/Model/ModelManager.h"

#include "gameplay/core/Model/BroomExecuter.h"
#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Fall/FallManager.h"
#include "gameplay/core/Model/Fall/FillManager.h"
#include "gameplay/core/Model/ForceMatchHelper.h"
#include "gameplay/core/Model/Hints/HintManager.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LevelAchivementsHost.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "logic/AchivementsVO.h"
#include "gameplay/core/Model/Setup/GameBoardParser.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/Model/TileMatchEvent.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

ModelManager::ModelManager()
    : m_boosters(std::make_unique<PremiumBoosters>()), m_chestsManager(std::make_unique<ChestsManager>()),
      m_gameMode(std::make_unique<ModelGameMode>()) {}

ModelManager::~ModelManager() = default;

void ModelManager::asyncInit(int32_t level, std::function<void()> done) { m_chestsManager->init(level, std::move(done)); }

ModelCommandList ModelManager::init(int32_t stage, int32_t level, const BoardParser& parser, IPiecesValidator* validator,
                                    IBoundsDetector* detector) {
    // Both counters restart before the parser fills the board, so numbering does not carry on from
    // the previous level.
    BoardTile::resetIDs();
    BoardPiece::resetIDs();
    m_validator = validator;
    auto record = std::make_shared<InitializationCommand>(stage, level);
    m_board.init(parser, detector, *record);
    m_board.initializePlayerMove();
    // Built after the board, since the star scores and the maximum are read from the record that
    // the parser has just filled. Until this line runs, scoreManager() has no object to return.
    m_scoreManager = std::make_unique<ScoreManager>(record->starScores(), record->maxScore());
    m_achivementsManager = std::make_unique<AchivementsManager>();
    m_achivementsManager->setData(AchivementsManager::LEVEL_DATA_MOVESTOTAL,
                                  record->loseCondition() ? record->loseCondition()->getLimit() : 0);
    if (AchivementsVO* player = LevelAchivementsHost::i().playerAchivements()) player->clearNewAchivements();
    return {record};
}

ModelCommandList ModelManager::init(int32_t stage, int32_t level, const BinaryLevelData& data,
                                    IPiecesValidator* validator, IBoundsDetector* detector) {
    return init(stage, level, [this, &data](GameBoard& board, InitializationCommand& record) {
        GameBoardParser(board, this).parse(data, record);
    }, validator, detector);
}

void ModelManager::startPlayerMove() {
    m_scoreManager->informPlayerMove();
    m_board.initializePlayerMove();
}

namespace {

// A move's records: a swap or a forced match with its cascade gives a few dozen, so the list grows once.
ModelCommandList moveRecords() {
    ModelCommandList commands;
    commands.reserve(64);
    return commands;
}

} // namespace

// Refuses bad cells before anything changes, so a throw leaves the board and the move state as
// they were. A colour bomb on either cell, paired with a piece that matches, takes the
// executePavinaSwap path instead, which does its own move start.
ModelCommandList ModelManager::executeRegularSwap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (std::string refusal = m_board.swapRefusal(x1, y1, x2, y2); !refusal.empty()) {
        throw ModelInputError("executeRegularSwap: " + refusal);
    }
    BoardPiece* a = m_board.tile(x1, y1)->piece();
    BoardPiece* b = m_board.tile(x2, y2)->piece();
    if (a->type() == &JewelType::PAVINA_BOMB && b->matches()) return executePavinaSwap(*a, *b);
    if (b->type() == &JewelType::PAVINA_BOMB && a->matches()) return executePavinaSwap(*b, *a);

    if (m_achivementsManager) m_achivementsManager->setExecutedSpecialGem(AchivementsManager::SPECIAL_NONE);
    ModelCommandList commands = moveRecords();
    startPlayerMove();
    commands.push_back(m_board.swap(x1, y1, x2, y2));
    // Without a match the pieces are swapped back and the second record is marked invalid, so the
    // list holds both swaps. The lose condition is told of the move in the matching case alone; a
    // refused swap costs nothing there.
    if (!processBoard(commands)) {
        auto back = m_board.swap(x2, y2, x1, y1);
        back->setValidSwap(false);
        commands.push_back(std::move(back));
    } else if (ILevelController* controller = GameResolver::controller()) {
        if (LoseCondition* condition = controller->loseCondition()) condition->informMove();
    }
    return commands;
}

// Swaps the bomb with the other piece and matches it directly, with tile match events switched off
// for the duration. Both pieces must stand on tiles, as their coordinates are read from there.
ModelCommandList ModelManager::executePavinaSwap(BoardPiece& bomb, BoardPiece& other) {
    ModelCommandList commands = moveRecords();
    startPlayerMove();
    // Blocking is a flag, not a count, so the hub is switched back on below only if it was on
    // here. If a caller had already blocked the event, switched is false and that block stays in
    // place.
    const bool switched = !m_eventHub.isEventBlocked(TileMatchEvent::NAME);
    if (switched) m_eventHub.turnOffEventFiring(TileMatchEvent::NAME);
    BoardTile* from = bomb.currentTile();
    BoardTile* to = other.currentTile();
    commands.push_back(m_board.swap(from->x(), from->y(), to->x(), to->y()));
    // Asked of the pieces again after the swap, so that the list follows where they stand now,
    // with the other piece's tile first.
    BoardTile* const tiles[] = {other.currentTile(), bomb.currentTile()};
    bomb.match(TileList(tiles, 2), commands);
    if (switched) m_eventHub.turnOnEventFiring(TileMatchEvent::NAME);
    return commands;
}

ModelCommandList ModelManager::executeBroom(int32_t x, int32_t y, const std::string& direction) {
    if (std::string refusal = m_board.cellRefusal(x, y); !refusal.empty()) {
        throw ModelInputError("executeBroom: " + refusal);
    }
    ModelCommandList commands;
    startPlayerMove();
    BroomExecuter::executeBroom(x, y, direction, commands);
    // The result is ignored: the broom's own records are returned whether or not its sweep leads
    // to further matches.
    processBoard(commands);
    return commands;
}

ForcedMatchResult ModelManager::forcePieceMatch(BoardPiece* piece) {
    ModelCommandList commands = moveRecords();
    m_scoreManager->informPlayerMove();
    // The piece is live (the caller found it on the board), so releasing the removed ones leaves it alone.
    m_board.initializePlayerMove();
    // success tells whether the piece itself was matched; matches that processBoard finds
    // afterwards add records but do not change it.
    const bool success = ForceMatchHelper::ForceMatch(piece, commands);
    processBoard(commands);
    return ForcedMatchResult(success, std::move(commands));
}

ModelCommandList ModelManager::findHint(bool show) { return HintManager::findHint(show); }

std::shared_ptr<SpawnBubbleCommand> ModelManager::spawnBubble(int32_t row, int32_t column, int32_t radius) {
    // The board takes the column first, while this method takes the row first.
    const TileVO* target = m_board.pickRandomNeighbour(column, row, radius, TileType::GROUND.name());
    if (!target) return nullptr;
    return std::make_shared<SpawnBubbleCommand>(column, row, target->xPosition(), target->yPosition());
}

ModelCommandList ModelManager::bubbleTile(int32_t x, int32_t y) { return {m_board.bubbleTile(x, y)}; }

// The combo is raised once per call, however many steps matched. If findMatches answers true,
// true, false, two steps add their records, informComboRaised runs once and the result is true.
bool ModelManager::processBoard(ModelCommandList& commands) {
    bool matched = false;
    while (m_matchManager.findMatches(commands)) matched = true;
    if (matched) m_scoreManager->informComboRaised();
    return matched;
}

// Vertical fall and refill run at most once per call: another pass needs a slide, and a slide sets
// moved, which skips both. If neither moves anything and the sideways passes answer true, true,
// false, the loop makes three passes and returns true. Removed pieces are released first, so a
// pointer to one must not be kept across this call.
bool ModelManager::makePiecesFall(ModelCommandList& commands) {
    m_board.releaseRemovedPieces();
    bool moved = false;
    bool slid = false;
    do {
        if (!moved) moved = FallManager::performFallVertical(commands);
        if (!moved) moved = FillManager::performFillProcess(commands);
        slid = FallManager::performFallSideways(commands);
        if (slid) moved = true;
    } while (slid);
    return moved;
}

} // namespace zarrow
