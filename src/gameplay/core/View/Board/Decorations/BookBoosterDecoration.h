#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class BookBoosterRayDecoration;
class FrameSprite;

// The colour bomb's book on the bomb's cell: it fades in and plays; past frame 45 it sends a ray to each piece the
// bomb removes; it ends when its clip is through and every ray has hit. Each piece and its tile wait for their ray.
class BookBoosterDecoration : public Decoration {
public:
    // (x, y): the bomb's cell in board pixels.
    BookBoosterDecoration(std::vector<int32_t> pieceIds, std::vector<int32_t> tileIds, int32_t x, int32_t y);
    ~BookBoosterDecoration() override;
    bool update() override;

    const std::shared_ptr<FrameSprite>& machineAnimation() const { return m_machineAnimation; }
    const std::vector<std::unique_ptr<BookBoosterRayDecoration>>& rays() const { return m_rays; }
    bool raysAdded() const { return m_raysAdded; }

private:
    std::vector<int32_t> m_pieceIds;
    std::shared_ptr<FrameSprite> m_machineAnimation;
    int32_t m_bookX, m_bookY;
    bool m_machineAdded = false;
    bool m_raysAdded = false;
    std::vector<std::unique_ptr<BookBoosterRayDecoration>> m_rays;
};

} // namespace zarrow
