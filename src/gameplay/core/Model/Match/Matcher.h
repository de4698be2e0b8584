#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class BoardPiece;
class BoardTile;
class MatchGroup;
class PieceState;

// Recognises one shape in a match group and resolves it: picks the shape's cells, turns one into a power-up (the
// plain three excepted), merges the others into it and lets every cell's tile and piece do their match.
class Matcher {
public:
    virtual ~Matcher() = default;

    // True when the shape was found and resolved; the board is untouched otherwise.
    bool executeInBoard(MatchGroup& group, ModelCommandList& commands);

    // The shape's cells in result order, or false when the shape is absent.
    virtual bool getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) = 0;
    // The power-up cell: the first cell holding a piece of the latest swap, else the third.
    virtual size_t getBombIndex(const std::vector<BoardTile*>& result) const;
    // The conversion state for the power-up cell's piece.
    virtual std::shared_ptr<PieceState> getBombState(BoardPiece& piece) const;
    virtual void alterPieceStates(const std::vector<BoardTile*>& result);

    std::string toString() const { return "[Matcher]"; }

private:
    std::vector<BoardTile*> m_result;
};

} // namespace zarrow
