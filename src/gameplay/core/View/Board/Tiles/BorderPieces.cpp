/*
 * Works out which edges and corners a cell shows, either from its neighbour mask or from a
 * numbered picture that has been mirrored and turned. Both paths give the same bit set, so results
 * can be compared directly.
 */
#include "gameplay/core/View/Board/Tiles/BorderPieces.h"

#include <cmath>

namespace zarrow {

uint8_t BorderPieces::ofPicture(int32_t number) {
    switch (number) {
    case 1: return N | E | S | W;
    case 2: return N | S;
    case 3: return N | W;
    case 4: return N | W | E;
    case 5: return N;
    case 6: return NW | NE | SW | SE;
    case 7: return N | SW | SE;
    case 8: return NW | NE | SW;
    case 9: return N | W | SE;
    case 10: return NW | NE;
    case 11: return NW;
    default: return 0;
    }
}

uint8_t BorderPieces::ofMask(uint32_t mask) {
    const uint8_t m = static_cast<uint8_t>(mask);
    uint8_t out = m & (N | W | E | S);
    auto corner = [&](uint8_t bit, uint8_t sideA, uint8_t sideB) {
        // A corner is dropped when an edge beside it is drawn. Mask 131 (NW, N, SE) gives 130: N
        // hides NW, while SE stays since S and E are clear.
        if ((m & bit) && !(m & sideA) && !(m & sideB)) out |= bit;
    };
    corner(NW, N, W);
    corner(NE, N, E);
    corner(SW, S, W);
    corner(SE, S, E);
    return out;
}

std::pair<int32_t, int32_t> BorderPieces::offset(int32_t bit) {
    // Row by row, skipping the cell itself.
    const int32_t cell = bit < 4 ? bit : bit + 1;
    // Bit 4 is cell 5 of the 3 by 3 block: 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0, the east neighbour.
    return {cell % 3 - 1, cell / 3 - 1};
}

std::vector<std::pair<int32_t, int32_t>> BorderPieces::offsets(uint8_t pieces) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t bit = 0; bit < 8; ++bit)
        if (pieces & (1u << bit)) out.push_back(offset(bit));
    return out;
}

uint8_t BorderPieces::transform(uint8_t pieces, double scaleX, double scaleY, int32_t degrees) {
    // Adding 4 before the second remainder keeps negative angles in 0 to 3: -90 gives -1, then 3
    // turns.
    const int32_t turns = ((static_cast<int32_t>(std::lround(degrees / 90.0)) % 4) + 4) % 4;
    uint8_t out = 0;
    for (auto [dx, dy] : offsets(pieces)) {
        int32_t x = scaleX < 0 ? -dx : dx;
        int32_t y = scaleY < 0 ? -dy : dy;
        // A clockwise quarter turn on a y-down screen takes (x, y) to (-y, x).
        for (int32_t t = 0; t < turns; ++t) {
            const int32_t nx = -y;
            y = x;
            x = nx;
        }
        // Finds the bit for the moved offset; NW at (-1, -1) turned once is (1, -1), which is NE.
        for (int32_t bit = 0; bit < 8; ++bit)
            if (offset(bit) == std::pair<int32_t, int32_t>{x, y}) out |= static_cast<uint8_t>(1u << bit);
    }
    return out;
}

} // namespace zarrow
