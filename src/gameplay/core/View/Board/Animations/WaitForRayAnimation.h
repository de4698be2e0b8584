#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow {

// Waits until a booster ray has reached its own piece ("ray.hit" of the piece's id).
class WaitForRayAnimation : public Animation {
public:
    WaitForRayAnimation(Piece* piece, int32_t batchType);
    const char* className() const override { return "WaitForRayAnimation"; }

protected:
    bool updateImpl() override { return !*m_done; }

private:
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

} // namespace zarrow
