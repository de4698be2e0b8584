#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

namespace zarrow {

// The last piece of the level intro has faded in.
class BoardPiecesIntroduced : public ViewEvent {
public:
    static inline const std::string BOARD_INTRODUCED = "board.pieces.introduced";
    BoardPiecesIntroduced() : ViewEvent(BOARD_INTRODUCED) {}
};

} // namespace zarrow
