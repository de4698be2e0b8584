#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

// Holds each listed piece (a blocking wait in the match batch) and its tile until a ray reaches the piece. A piece
// without a view gets no wait.
void holdForRays(const std::vector<int32_t>& pieceIds, const std::vector<int32_t>& tileIds);

} // namespace zarrow
