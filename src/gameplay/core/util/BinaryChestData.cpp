/*
 * Extends the tile record by one int32, read and written after the base's id, x and y: 12 + 4
 * bytes make SIZE.
 */
#include "gameplay/core/util/BinaryChestData.h"

#include "gameplay/core/util/LevelFileInput.h"
#include "gameplay/core/util/LevelFileOutput.h"

namespace zarrow {

BinaryChestData::BinaryChestData(LevelFileInput& input, const std::string& field)
    : BinaryTileData(input, field), m_boosterRewardLimit(input.readInt(field + ".boosterRewardLimit")) {}

void BinaryChestData::write(LevelFileOutput& output) const {
    BinaryTileData::write(output);
    output.writeInt(m_boosterRewardLimit);
}

} // namespace zarrow
