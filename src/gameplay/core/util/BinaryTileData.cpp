/*
 * Reads and writes a record as three int32 values; members are initialised in the order of their
 * declaration, which therefore fixes the read order as id, x, y.
 */
#include "gameplay/core/util/BinaryTileData.h"

#include "gameplay/core/util/LevelFileInput.h"
#include "gameplay/core/util/LevelFileOutput.h"

namespace zarrow {

BinaryTileData::BinaryTileData(LevelFileInput& input, const std::string& field)
    : m_id(input.readInt(field + ".id")), m_x(input.readInt(field + ".x")), m_y(input.readInt(field + ".y")) {}

void BinaryTileData::write(LevelFileOutput& output) const {
    output.writeInt(m_id);
    output.writeInt(m_x);
    output.writeInt(m_y);
}

} // namespace zarrow
