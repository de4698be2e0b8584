#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <cstdint>

namespace zarrow {

// A place held in the pieces' batch queue: made with no piece, it joins (or opens) the last batch of its type and
// keeps that batch from emptying until unblockFurtherAnimations. It has no step and nothing runs it.
class BatchToken : public Animation {
public:
    explicit BatchToken(int32_t batchType) : Animation(nullptr, batchType) {}
    const char* className() const override { return "BatchToken"; }
};

} // namespace zarrow
