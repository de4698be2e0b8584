#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

// Fires the running level's camera triggers: a tile inside a trigger's area sends the camera to its waypoint.
class CameraTriggers {
public:
    // Fires the first trigger whose area holds the tile's centre (edges included); errors are reported and
    // swallowed.
    static void checkTriggers(int32_t row, int32_t column);
    static void disableTriggers(const std::vector<int32_t>& ids);
};

} // namespace zarrow
