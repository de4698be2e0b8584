#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class PieceVO;

// The level's piece views, as far as the controller asks about them.
class IPiecesManager {
public:
    virtual ~IPiecesManager() = default;
    // Whether the piece has a view; a piece without one is free.
    virtual bool hasPiece(int32_t pieceId) = 0;
    // True while the piece's view plays an animation that holds the piece.
    virtual bool isBlocked(int32_t pieceId) = 0;
    // The text form of the animation that holds the piece, empty when none does.
    virtual std::string blockingAnimation(int32_t pieceId) = 0;
    // A new piece view for the description.
    virtual void addPiece(const PieceVO& piece) = 0;
};

} // namespace zarrow
