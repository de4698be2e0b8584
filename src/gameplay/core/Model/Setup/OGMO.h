#pragma once

#include <cstdint>

namespace zarrow {

// Level-editor units: 8 to the edge of a cell. Converts them to cells and to board view pixels.
class OGMO {
public:
    static constexpr int32_t TILE_WIDTH = 8;
    static constexpr int32_t TILE_HEIGHT = 8;
    // The camera's cell in board view pixels.
    static constexpr int32_t VIEW_TILE_WIDTH = 88;
    static constexpr int32_t VIEW_TILE_HEIGHT = 88;

    static int32_t toGridX(int32_t x) { return x / TILE_WIDTH; }
    static int32_t toGridY(int32_t y) { return y / TILE_HEIGHT; }
    // The fraction of x / 8 is kept until it is multiplied by the cell width.
    static int32_t translateX(int32_t x) {
        return static_cast<int32_t>(static_cast<double>(x) / TILE_WIDTH * VIEW_TILE_WIDTH);
    }
    static int32_t translateY(int32_t y) {
        return static_cast<int32_t>(static_cast<double>(y) / TILE_HEIGHT * VIEW_TILE_HEIGHT);
    }
};

} // namespace zarrow
