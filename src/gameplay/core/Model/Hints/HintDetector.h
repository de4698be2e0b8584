#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/Bounds.h"

namespace zarrow {

class BoardTile;

// For one pair, looks for the piece whose one-step move completes a line of three with it.
class HintDetector {
public:
    // Takes the hint window once, for every pair it is asked about.
    explicit HintDetector(ModelCommandList& commands);

    // True, after appending one HintCommand, when the piece to move is found.
    bool detectHint(BoardTile& tile, BoardTile& compare, bool horizontal);

private:
    // P's gate is the cell next to it in direction d along the pair's axis.
    bool tryGate(BoardTile& p, int32_t d, bool horizontal);

    ModelCommandList* m_commands;
    Bounds m_window;
};

} // namespace zarrow
