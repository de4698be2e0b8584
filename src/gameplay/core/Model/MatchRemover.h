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
    // Once the model's window is known: when the hint search finds no move in it, the first piece of the window
    // (column by column) whose change to another colour makes a move without making a run takes that colour, so
    // that play does not begin with a reshuffle. Draws nothing from the random sequence. True when a move exists.
    bool provideMove();

private:
    bool inRun(int32_t x, int32_t y, int32_t dx, int32_t dy) const;
    // Three or more of the piece's colour in an unbroken line through the cell.
    bool inLine(int32_t x, int32_t y) const;
    static bool hasMove();

    GameBoard* m_board;
    std::vector<BoardTile*> m_matched;
};

} // namespace zarrow
