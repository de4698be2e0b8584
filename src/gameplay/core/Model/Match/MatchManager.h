#pragma once

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchGroup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class Matcher;

// One match step: find a run, grow its group, and let the first matcher that recognises its shape resolve it.
class MatchManager {
public:
    MatchManager();
    ~MatchManager();
    MatchManager(const MatchManager&) = delete;
    MatchManager& operator=(const MatchManager&) = delete;

    // True when a matcher executed (its records are appended).
    bool findMatches(ModelCommandList& commands);

    // The tile at (x, y) when its piece may take part in a match now, else null.
    static BoardTile* getValidTile(int32_t x, int32_t y);
    static BoardTile* getValidTile(GameBoard& board, int32_t x, int32_t y);
    // As getValidTile, for loops that read the frame count once.
    static BoardTile* getValidTile(GameBoard& board, int32_t frame, int32_t x, int32_t y) {
        return validAsTile(board.tileAt(x, y), frame);
    }
    // The tile itself when it is a valid cell (a tile of the board, or null).
    static BoardTile* validAsTile(BoardTile* tile, int32_t frame) {
        if (!tile || tile->kind() == TileStateKind::GraniteCagedBubble || tile->isHollow()) return nullptr;
        BoardPiece* piece = tile->piece();
        if (!piece || !piece->canBeChanged(frame) || !piece->matches()) return nullptr;
        return tile;
    }
    // As getValidTile, and only inside the window (maximums exclusive).
    static BoardTile* getBoundedValidTile(int32_t x, int32_t y, const Bounds& window);

    const std::vector<std::unique_ptr<Matcher>>& matchers() const { return m_matchers; }

private:
    std::vector<std::unique_ptr<Matcher>> m_matchers;
    MatchGroup m_group;
};

} // namespace zarrow
