#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zarrow {

// The pieces of an autotiled border: the edges and corners that the eight neighbours of a cell throw onto it, as
// the bits of the neighbour mask (NW 1, N 2, NE 4, W 8, E 16, SW 32, S 64, SE 128; y grows downward). The border
// pictures "..._01" to "..._11" each show a fixed set of pieces; the art tool draws them from this table and the
// descriptor rows are chosen by it.
class BorderPieces {
public:
    static constexpr int32_t PICTURES = 11;
    static constexpr uint8_t NW = 1, N = 2, NE = 4, W = 8, E = 16, SW = 32, S = 64, SE = 128;

    // The pieces picture `number` (1 to 11) shows unturned; 0 for any other number.
    static uint8_t ofPicture(int32_t number);
    // The pieces a cell with this neighbour mask shows: an edge per counted side, and a corner per counted
    // diagonal neighbour whose two sides beside it both do not count.
    static uint8_t ofMask(uint32_t mask);
    // The pieces after scaling by (scaleX, scaleY) about the centre (each 1 or -1) and then turning clockwise on
    // the screen by `degrees` (a multiple of 90).
    static uint8_t transform(uint8_t pieces, double scaleX, double scaleY, int32_t degrees);
    // The neighbour offsets (dx, dy) of the pieces, in bit order.
    static std::vector<std::pair<int32_t, int32_t>> offsets(uint8_t pieces);
    // The offset of one bit (0 to 7).
    static std::pair<int32_t, int32_t> offset(int32_t bit);
};

} // namespace zarrow
