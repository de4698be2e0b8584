#pragma once

#include <cstdint>

namespace zarrow {

// One cell swept by a line bomb or a broom: pieceID -1 for no piece; order is the step along the sweep.
class SwipeMatchMember {
public:
    SwipeMatchMember(int32_t tileID, int32_t pieceID, int32_t order)
        : m_tileID(tileID), m_pieceID(pieceID), m_order(order) {}
    int32_t tileID() const { return m_tileID; }
    int32_t pieceID() const { return m_pieceID; }
    int32_t order() const { return m_order; }

private:
    int32_t m_tileID;
    int32_t m_pieceID;
    int32_t m_order;
};

} // namespace zarrow
