/*
 * Maps a gem code to its shared colour constant by a switch.
 */
#include "gameplay/core/util/JewelColorFactory.h"

#include "gameplay/core/util/JewelColor.h"

namespace zarrow {

const JewelColor* JewelColorFactory::getColor(int32_t code) {
    switch (code) {
    case 0: return &JewelColor::RED;
    case 1: return &JewelColor::YELLOW;
    case 2: return &JewelColor::CYAN;
    case 3: return &JewelColor::GREEN;
    case 4: return &JewelColor::VIOLET;
    case 5: return &JewelColor::BLUE;
    // Codes and colour values part here: PET has value 7, and 6 is NOCOLOR's value.
    case 6: return &JewelColor::PET;
    default: throw UnknownColorError("Unknown color ");
    }
}

} // namespace zarrow
