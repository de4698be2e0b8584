#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class BoosterDecorationAssets;
class FrameSprite;
class Piece;

// A lightning from the nearest of the machine's or book's six emitters to a piece: the template nearest in length,
// stretched along its own axis to reach; when its clip has played, "ray.hit" releases the piece.
class BoosterRayDecoration {
public:
    virtual ~BoosterRayDecoration();
    BoosterRayDecoration(const BoosterRayDecoration&) = delete;
    BoosterRayDecoration& operator=(const BoosterRayDecoration&) = delete;

    // True until the ray has hit.
    bool update();
    const std::shared_ptr<FrameSprite>& rayMovie() const { return m_rayMovie; }
    int32_t holder() const { return m_holder; }
    int32_t lightning() const { return m_lightning; }

protected:
    BoosterRayDecoration(const Piece& piece, const platform::DisplayObject& machine, BoosterDecorationAssets& assets);

private:
    int32_t m_pieceId;
    std::shared_ptr<FrameSprite> m_rayMovie;
    int32_t m_holder = -1;
    int32_t m_lightning = -1;
};

} // namespace zarrow
