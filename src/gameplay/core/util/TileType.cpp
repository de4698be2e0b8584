/*
 * Defines the tile state constants with the text each one carries. The strings are built during
 * static initialisation, so initialisers of globals in other source files cannot rely on them
 * being ready.
 */
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// States are compared by this text, so its spelling and case matter, and two constants with the
// same text could not be told apart.
const TileType TileType::BACKGROUND("background");
const TileType TileType::MAGIC("magic");
const TileType TileType::EMPTY("empty");
const TileType TileType::GROUND("ground");
const TileType TileType::BUBBLE("bubble");
const TileType TileType::CAGED_BUBBLE("cagedBubble");
const TileType TileType::GRANITE_CAGED_BUBBLE("graniteCagedBubble");
const TileType TileType::CAGE("cage");
const TileType TileType::PAVINA_WAND_STAR("pavinaWandStar");
const TileType TileType::QUOR_METAL_BLOCK("quorMetalBlock");
const TileType TileType::QUOR_GRANITE_BLOCK("quorGraniteBlock");
const TileType TileType::BROOM_FORWARD("broomForward");
const TileType TileType::BROOM_BACKWARD("broomBackward");
const TileType TileType::BROOM_UP("broomUp");
const TileType TileType::BROOM_DOWN("broomDown");
// A flooded state is a separate name, the plain one with "Flooded" added, so a comparison with
// "prize" does not match "prizeFlooded".
const TileType TileType::PRIZE("prize");
const TileType TileType::PRIZE_FLOODED("prizeFlooded");
const TileType TileType::POTION("potion");
const TileType TileType::TREASURE("treasure");
const TileType TileType::POTION_FLOODED("potionFlooded");
const TileType TileType::TREASURE_FLOODED("treasureFlooded");
const TileType TileType::SOURCE_PIPE("sourcePipe");
const TileType TileType::SOURCE_PIPE_FLOODED("sourcePipeFlooded");
const TileType TileType::PIPE("pipe");

} // namespace zarrow
