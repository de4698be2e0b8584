#pragma once

#include <cstdint>

namespace zarrow {

// What one board cell shows on the level map.
struct MinimapTileState {
    static constexpr int32_t BACKGROUND = 0;
    static constexpr int32_t GROUND = 1;
    static constexpr int32_t MAGIC = 2;
    static constexpr int32_t GOAL = 3;
    static constexpr int32_t POTION = 4;
};

} // namespace zarrow
