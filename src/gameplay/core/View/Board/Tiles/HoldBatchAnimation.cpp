/*
 * Returns true, to keep waiting, until the token's batch is the current one.
 */
#include "gameplay/core/View/Board/Tiles/HoldBatchAnimation.h"

#include "gameplay/core/View/Board/AnimationBatch.h"

namespace zarrow {

bool HoldBatchAnimation::update(double) { return m_token->batch() != AnimationBatch::current(); }

} // namespace zarrow
