#pragma once

#include "gameplay/core/View/Board/Animation.h"

namespace zarrow {

// Holds its place in the blocking list for one frame.
class PieceIdle : public Animation {
public:
    PieceIdle(Piece* piece, int32_t batchType) : Animation(piece, batchType) {}
    const char* className() const override { return "PieceIdle"; }

protected:
    bool updateImpl() override { return false; }
};

} // namespace zarrow
