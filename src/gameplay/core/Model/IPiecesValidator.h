#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// Whether a piece may change now; the controller answers from the piece's view (free unless it animates).
class IPiecesValidator {
public:
    virtual ~IPiecesValidator() = default;
    virtual bool isPieceAvailable(int32_t pieceId) = 0;
    virtual std::string getUnavailableReason(int32_t pieceId) = 0;
    virtual bool isSwapValid(int32_t pieceA, int32_t pieceB) = 0;
};

} // namespace zarrow
