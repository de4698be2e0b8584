#pragma once

#include "gameplay/core/Model/AchivementsManager.h"
#include "gameplay/core/Model/ChestsManager.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/ForcedMatchResult.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/ModelGameMode.h"
#include "gameplay/core/Model/PremiumBoosters.h"
#include "gameplay/core/Model/ScoreManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class BinaryLevelData;
class IBoundsDetector;
class IPiecesValidator;
class SpawnBubbleCommand;

// The running level's model: the one entry through which the controller changes the board. Every operation returns
// (or appends to) the list of records of what happened, in order.
class ModelManager {
public:
    ModelManager();
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // The running level's model.
    static ModelManager& current() { return GameResolver::model(); }

    // Fetches the level's opened chests, then calls done.
    void asyncInit(int32_t level, std::function<void()> done);
    // Sets the level up: the parser fills the board and the level-start record, which is returned alone.
    ModelCommandList init(int32_t stage, int32_t level, const BoardParser& parser, IPiecesValidator* validator,
                          IBoundsDetector* detector);
    // The same with the level file's set-up (GameBoardParser); the data must outlive the call only.
    ModelCommandList init(int32_t stage, int32_t level, const BinaryLevelData& data, IPiecesValidator* validator,
                          IBoundsDetector* detector);

    // A swap asked for by the player; throws ModelInputError for cells that GameBoard::canSwap refuses.
    ModelCommandList executeRegularSwap(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // A colour bomb swapped with a piece that matches.
    ModelCommandList executePavinaSwap(BoardPiece& bomb, BoardPiece& other);
    // The broom at (x, y) sweeps; direction is its tile state name. Throws ModelInputError for a cell of no tile.
    ModelCommandList executeBroom(int32_t x, int32_t y, const std::string& direction);
    // Matches the piece's cell alone (a bomb's fuse has run out, a pet is rescued), then the match steps.
    ForcedMatchResult forcePieceMatch(BoardPiece* piece);
    // The hint search; with show false a hint found is dropped, a reshuffle is still returned.
    ModelCommandList findHint(bool show);
    // A bubble from the wand star at (column, row) to a random rock cell within the radius; null for none.
    std::shared_ptr<SpawnBubbleCommand> spawnBubble(int32_t row, int32_t column, int32_t radius);
    ModelCommandList bubbleTile(int32_t x, int32_t y);

    // Match steps until one finds nothing; true when any matched.
    bool processBoard(ModelCommandList& commands);
    // Vertical fall, else the refill, then sideways passes while they move something; true when anything moved.
    bool makePiecesFall(ModelCommandList& commands);

    bool allPiecesStatic() { return m_board.allPiecesStatic(); }
    bool allBombsToExplode() { return m_board.allBombsToExplode(); }
    int32_t clearedBonus() const { return m_board.clearedBonus(); }
    int32_t percentageCleared() const { return m_board.percentageCleared(); }
    bool hasMorePipesThanPieces(const Bounds& window) const { return m_board.hasMorePipesThanPieces(window); }

    GameBoard& board() { return m_board; }
    ModelEventHub& eventHub() { return m_eventHub; }
    MatchManager& matchManager() { return m_matchManager; }
    PremiumBoosters& boosters() { return *m_boosters; }
    ChestsManager& chestsManager() { return *m_chestsManager; }
    ModelGameMode& gameMode() { return *m_gameMode; }
    void setGameMode(std::unique_ptr<ModelGameMode> mode) { m_gameMode = std::move(mode); }
    IPiecesValidator* validator() const { return m_validator; }
    // Both exist from init on.
    ScoreManager& scoreManager() { return *m_scoreManager; }
    AchivementsManager* achivementsManager() { return m_achivementsManager.get(); }
    bool debugSnapshotsEnabled() const { return m_debugSnapshotsEnabled; }
    void enableDebugSnapshots(bool v) {
        m_debugSnapshotsEnabled = v;
        if (v) ModelCommand::noteSnapshotsSwitchedOn();
    }

private:
    // The start of a player operation: the combo restarts and the window's marks are reset.
    void startPlayerMove();

    GameBoard m_board;
    ModelEventHub m_eventHub;
    MatchManager m_matchManager;
    std::unique_ptr<PremiumBoosters> m_boosters;
    std::unique_ptr<ChestsManager> m_chestsManager;
    std::unique_ptr<ModelGameMode> m_gameMode;
    IPiecesValidator* m_validator = nullptr;
    std::unique_ptr<ScoreManager> m_scoreManager;
    std::unique_ptr<AchivementsManager> m_achivementsManager;
    bool m_debugSnapshotsEnabled = false;
};

} // namespace zarrow
