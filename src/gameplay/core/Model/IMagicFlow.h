#pragma once

#include <cstdint>

namespace zarrow {

// The running level's magic flow, as the board set-up starts it.
class IMagicFlow {
public:
    virtual ~IMagicFlow() = default;
    // A flow over rows × columns tiles with its source at (row, column).
    virtual void init(int32_t row, int32_t column, int32_t rows, int32_t columns) = 0;
    // Lets the flow spread into the tile; ignored while the flow has not been started.
    virtual void breakTile(int32_t row, int32_t column) = 0;
};

} // namespace zarrow
