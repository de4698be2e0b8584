#pragma once

#include "gameplay/core/View/Board/Animation.h"

namespace zarrow {

// Fires "piece.match" of its piece at its first step and ends.
class YieldMatchAnimation : public Animation {
public:
    YieldMatchAnimation(Piece* piece, int32_t batchType) : Animation(piece, batchType) {}
    const char* className() const override { return "YieldMatchAnimation"; }

protected:
    bool updateImpl() override;
};

} // namespace zarrow
