#pragma once

#include <cstdint>

namespace zarrow {

// One cell blown by an area bomb; pieceID is -1 when the cell held no piece.
class BombMatchMember {
public:
    BombMatchMember(int32_t tileID, int32_t pieceID) : m_tileID(tileID), m_pieceID(pieceID) {}
    int32_t tileID() const { return m_tileID; }
    int32_t pieceID() const { return m_pieceID; }

private:
    int32_t m_tileID;
    int32_t m_pieceID;
};

} // namespace zarrow
