#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

class BinaryLevelData;
class BoardPiece;
class BoardTile;
class GameBoard;
class IMagicFlow;
class InitializationCommand;
class ModelManager;

// A level file that decodes but cannot be set up.
class LevelSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a decoded level file into the board, the level's rules and the level-start record. Made for one parse.
// The flow and the pets mode are the running level's (through GameResolver); either may be missing.
class GameBoardParser {
public:
    // model is the one whose game mode the level sets; the running level's when null.
    explicit GameBoardParser(GameBoard& board, ModelManager* model = nullptr);

    // Throws the factories' errors for unknown codes and names, and LevelSetupError for a potions level without
    // potions or a random piece without any valid colour.
    void parse(const BinaryLevelData& level, InitializationCommand& record);

private:
    void setUpMode(const BinaryLevelData& level, InitializationCommand& record);
    BoardTile& placeTile(const BinaryLevelData& level, int32_t x, int32_t y);
    BoardPiece* placePiece(const BinaryLevelData& level, BoardTile& tile);
    bool coveredByGoal(int32_t x, int32_t y) const;
    void breakTile(int32_t x, int32_t y);

    GameBoard& m_board;
    ModelManager* m_model;
    IMagicFlow* m_flow = nullptr;
    std::optional<GridPoint> m_flowStart;
    std::optional<GridPoint> m_prize;
    std::vector<GridPoint> m_potionCells;
    std::vector<GridPoint> m_chestCells;
    std::vector<GridPoint> m_pipeCells;
    std::vector<GridPoint> m_pavinaStars;
};

} // namespace zarrow
