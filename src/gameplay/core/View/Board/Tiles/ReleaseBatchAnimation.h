#pragma once

#include "gameplay/core/View/Board/Tiles/BatchToken.h"
#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <memory>

namespace zarrow {

// The second half of a batch lock: lets the token leave its batch, which lets the queue go on.
class ReleaseBatchAnimation : public TileAnimation {
public:
    explicit ReleaseBatchAnimation(std::shared_ptr<BatchToken> token) : m_token(std::move(token)) {}
    bool update(double) override {
        m_token->unblockFurtherAnimations();
        return false;
    }

private:
    std::shared_ptr<BatchToken> m_token;
};

} // namespace zarrow
