#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class Piece;

// Holds a tile until a booster ray has reached the piece ("ray.hit" of its id, heard from the moment it is made).
class WaitForRayTileAnimation : public TileAnimation {
public:
    explicit WaitForRayTileAnimation(const Piece& piece);
    bool update(double dt) override { return !*m_done; }

private:
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

} // namespace zarrow
