#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow {

// Waits for the match of a piece: "piece.match" of that id, heard from the moment the animation is made; ends at
// once for -1.
class WaitForMatchAnimation : public Animation {
public:
    WaitForMatchAnimation(Piece* piece, int32_t batchType, int32_t pieceId);
    const char* className() const override { return "WaitForMatchAnimation"; }

protected:
    bool updateImpl() override;

private:
    int32_t m_pieceId;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

} // namespace zarrow
