#pragma once

#include <cstdint>

namespace zarrow {

// The concrete kind of a tile state, for the tests the engine makes by class.
enum class TileStateKind : uint8_t {
    Background,
    Ground,
    Empty,
    Magic,
    Bubble,
    Cage,
    CagedBubble,
    GraniteCagedBubble,
    QuorGraniteBlock,
    QuorMetalBlock,
    PavinaWandStar,
    Broom,
    FloodedBroom,
    Prize,
    FloodedPrize,
    Potion,
    FloodedPotion,
    TreasureChest,
    FloodedTreasureChest,
    Pipe,
    SourcePipe,
    FloodedSourcePipe,
};

} // namespace zarrow
