#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <memory>

namespace zarrow {

// Runs a piece animation in a tile's queue: it ends when the wrapped animation's step reports the end.
class PieceAnimationAdapter : public TileAnimation {
public:
    explicit PieceAnimationAdapter(std::unique_ptr<Animation> animation) : m_animation(std::move(animation)) {}
    bool update(double) override { return m_animation->update(); }

private:
    std::unique_ptr<Animation> m_animation;
};

} // namespace zarrow
