/*
 * Gives the four directions one bit each, so that sets combine with | and are tested with &; the
 * compass names are aliases of the same bits.
 */
#pragma once

#include <cstdint>

namespace zarrow {

// Direction bit flags.
struct Direction {
    static constexpr int32_t NONE = 0;
    static constexpr int32_t UP = 1;
    static constexpr int32_t DOWN = 2;
    static constexpr int32_t LEFT = 4;
    static constexpr int32_t RIGHT = 8;
    // 1 | 2 | 4 | 8 = 15.
    static constexpr int32_t ALL = UP | DOWN | LEFT | RIGHT;
    static constexpr int32_t NORTH = UP;
    static constexpr int32_t SOUTH = DOWN;
    static constexpr int32_t WEST = LEFT;
    static constexpr int32_t EAST = RIGHT;
};

} // namespace zarrow
