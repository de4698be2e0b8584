#pragma once

#include "gameplay/core/Model/IPiecesValidator.h"

namespace zarrow {

// Tells the model whether a piece may change now: free unless its view plays an animation that holds it.
class AnimatedPieceValidator : public IPiecesValidator {
public:
    bool isPieceAvailable(int32_t pieceId) override;
    std::string getUnavailableReason(int32_t pieceId) override;
    bool isSwapValid(int32_t pieceA, int32_t pieceB) override;
};

} // namespace zarrow
