#pragma once

#include "gameplay/core/View/Board/Tiles/BatchToken.h"
#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// The first half of a batch lock: its token takes a place in the pieces' batch queue when it is made, so later
// batches wait; it ends on the first update at which the token's batch is the head of the queue.
class HoldBatchAnimation : public TileAnimation {
public:
    explicit HoldBatchAnimation(int32_t batchType) : m_token(std::make_shared<BatchToken>(batchType)) {}
    bool update(double dt) override;
    const std::shared_ptr<BatchToken>& batchToken() const { return m_token; }

private:
    std::shared_ptr<BatchToken> m_token;
};

} // namespace zarrow
