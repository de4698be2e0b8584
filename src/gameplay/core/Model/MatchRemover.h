#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

class BoardTile;
class GameBoard;

// Recolours the pieces of a freshly built board that stand in runs of three, so that the level does not start with
// ready-made matches. Appends no records.
class MatchRemover {
public:
    // On the current board, or on the board being set up.
    MatchRemover();
    explicit MatchRemover(GameBoard& board) : m_board(&board) {}
    void removeMatches();

private:
    bool inRun(int32_t x, int32_t y, int32_t dx, int32_t dy) const;

    GameBoard* m_board;
    std::vector<BoardTile*> m_matched;
};

} // namespace zarrow
