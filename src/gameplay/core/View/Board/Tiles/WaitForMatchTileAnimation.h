#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// Waits for the match of a piece ("piece.match" of that id, heard from the moment it is made); ends at once for -1.
class WaitForMatchTileAnimation : public TileAnimation {
public:
    explicit WaitForMatchTileAnimation(int32_t pieceId);
    bool update(double dt) override;

private:
    int32_t m_pieceId;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

} // namespace zarrow
