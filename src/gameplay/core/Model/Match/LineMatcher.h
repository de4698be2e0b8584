#pragma once

#include "gameplay/core/Model/Match/Matcher.h"

#include <cstdint>

namespace zarrow {

class GameBoard;

// A straight line of the matcher's length: horizontal lines first; of a longer run the leftmost or topmost cells.
class LineMatcher : public Matcher {
public:
    explicit LineMatcher(int32_t lineLength) : m_lineLength(lineLength) {}
    bool getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) override;
    int32_t lineLength() const { return m_lineLength; }

private:
    bool findLine(MatchGroup& group, bool horizontal, std::vector<BoardTile*>& result);
    static void collect(GameBoard& board, int32_t frame, BoardTile& tile, bool horizontal,
                        std::vector<BoardTile*>& line);

    int32_t m_lineLength;
};

} // namespace zarrow
