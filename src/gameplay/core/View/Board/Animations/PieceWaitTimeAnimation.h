#pragma once

#include "gameplay/core/View/Board/Animation.h"

namespace zarrow {

// Counts a time of the frame clock down; ends when the time left is below 0 (a wait of 0 s at its first step).
class PieceWaitTimeAnimation : public Animation {
public:
    PieceWaitTimeAnimation(double seconds, Piece* piece, int32_t batchType)
        : Animation(piece, batchType), m_timeLeft(seconds) {}
    const char* className() const override { return "PieceWaitTimeAnimation"; }

protected:
    bool updateImpl() override;

private:
    double m_timeLeft;
};

} // namespace zarrow
