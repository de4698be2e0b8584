#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <string>

namespace zarrow {

// One row of an autotile descriptor: the neighbour mask and up to two images, each with the scale and the turn
// that are applied (the S set: scale first, then turn) and the equivalent turn-then-scale set, which is kept but
// not used.
struct TileTransformData {
    int32_t id = 0;
    int32_t rotation_1 = 0, rotation_2 = 0;
    int32_t rotationS_1 = 0, rotationS_2 = 0;
    double scaleX_1 = 1, scaleY_1 = 1, scaleX_2 = 1, scaleY_2 = 1;
    double scaleXS_1 = 1, scaleYS_1 = 1, scaleXS_2 = 1, scaleYS_2 = 1;
    std::string assignedTile_1, assignedTile_2;

    // Reads a `tile` element; whole numbers drop their fraction toward zero.
    static TileTransformData read(const platform::XmlElement& tile);
};

} // namespace zarrow
