#pragma once

#include <cstdint>

namespace zarrow {

class BoardTile;
class GameBoard;
class MatchGroup;

// Grows the group of connected same-colour valid cells around a tile, depth first, over the whole board.
class GroupGenerator {
public:
    static void generateGroup(BoardTile& start, MatchGroup& group);

private:
    static void grow(GameBoard& board, int32_t frame, BoardTile& tile, MatchGroup& group);
};

} // namespace zarrow
