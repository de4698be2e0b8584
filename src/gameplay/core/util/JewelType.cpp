/*
 * Defines the shared piece type constants. The private constructor and deleted copying keep other
 * code from making a second object, which is what makes comparing by address reliable.
 */
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

const JewelType JewelType::NORMAL("normal");
const JewelType JewelType::NORMAL_MERGE("normalM");
const JewelType JewelType::PET("pet");
const JewelType JewelType::BOMB("bomb");
const JewelType JewelType::LINE_BOMB("lineBomb");
const JewelType JewelType::PAVINA_BOMB("tBomb");
const JewelType JewelType::CONVERT_TO_BOMB_MATCH_POWERUP("cnvM4Pwr");
const JewelType JewelType::CONVERT_TO_SWIPE_MATCH_POWERUP("cnvM5Pwr");
const JewelType JewelType::CONVERT_TO_PAVINA_BOMB("cnvPavinaMatchPwr");

} // namespace zarrow
