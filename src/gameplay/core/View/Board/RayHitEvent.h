#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstdint>

namespace zarrow {

// A booster ray has reached a piece.
class RayHitEvent : public ViewEvent {
public:
    static inline const std::string RAY_HIT_EVENT = "ray.hit";
    explicit RayHitEvent(int32_t pieceID) : ViewEvent(RAY_HIT_EVENT), m_pieceID(pieceID) {}
    int32_t pieceID() const { return m_pieceID; }

private:
    int32_t m_pieceID;
};

} // namespace zarrow
