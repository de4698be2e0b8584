#pragma once

#include <cstdint>

namespace zarrow {

class JewelColor;

// The level file's gem codes.
class JewelColorFactory {
public:
    // 0..5 the playable colours, 6 the pet colour; any other code throws UnknownColorError("Unknown color ").
    static const JewelColor* getColor(int32_t code);
};

} // namespace zarrow
