#pragma once

#include <cstdint>

namespace zarrow {

// A cell of the board grid: column x from the left, row y from the top.
struct GridPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const GridPoint&) const = default;
};

} // namespace zarrow
