/*
 * Checks the level's structure, then appends its parts in one fixed order to a LevelFileOutput
 * whose bytes become the result. Lists are preceded by their count, the two optional records by a
 * presence flag, and the optional blocks by a tag. A reader has to take the values in this same
 * order, so moving, adding or dropping a write changes the file format.
 */
#include "gameplay/core/util/LevelFileWriter.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileOutput.h"
#include "gameplay/core/util/LevelFileValidator.h"

namespace zarrow {

namespace {

void writeGrid(LevelFileOutput& out, const BinaryLevelData& level, BinaryLevelData::Grid grid) {
    // The count goes before the records but is known only after the walk, so pointers into the
    // level are gathered first. Records at (0,0), (2,0) and (1,1) give count 3 in that order; an
    // empty grid gives count 0.
    std::vector<const BinaryTileData*> records;
    for (int32_t y = 0; y < level.rows(); ++y) {
        for (int32_t x = 0; x < level.columns(); ++x) {
            if (const BinaryTileData* record = level.record(grid, x, y)) records.push_back(record);
        }
    }
    out.writeCount(std::string(BinaryLevelData::gridName(grid)) + " count", records.size());
    for (const BinaryTileData* record : records) record->write(out);
}

template <typename Record>
void writeBlock(LevelFileOutput& out, const std::string& tag, const std::optional<std::vector<Record>>& records) {
    // An absent block leaves no trace, while a present but empty one still writes its tag and a
    // count of 0, so the two stay distinct.
    if (!records) return;
    out.writeString("block tag", tag);
    out.writeCount(tag + " count", records->size());
    for (const Record& record : *records) record.write(out);
}

void writeOptional(LevelFileOutput& out, const std::optional<BinaryTileData>& record) {
    out.writeBool(record.has_value());
    if (record) record->write(out);
}

} // namespace

std::vector<uint8_t> LevelFileWriter::write(const BinaryLevelData& level) {
    // This runs before the output exists, so a level that breaks a rule throws without any bytes
    // being made.
    LevelFileValidator::checkStructure(level);

    LevelFileOutput out;
    out.writeInt(level.width());
    out.writeInt(level.height());
    out.writeInt(level.rows());
    out.writeInt(level.columns());
    // No count goes before these scores, unlike the lists below, so a reader must know their
    // number beforehand.
    for (int32_t score : level.mastery()) out.writeInt(score);
    out.writeCount("colors count", level.colors().size());
    for (size_t i = 0; i < level.colors().size(); ++i) {
        out.writeString("colors[" + std::to_string(i) + "]", level.colors()[i]);
    }
    out.writeString("loseCondition", level.loseCondition());
    out.writeInt(level.loseWarning());
    out.writeInt(level.loseLimit());
    out.writeInt(level.maxScore());
    out.writeString("booster_1", level.booster_1());
    out.writeString("booster_2", level.booster_2());
    out.writeString("booster_3", level.booster_3());
    out.writeString("normalMusic", level.normalMusic());
    out.writeString("tenseMusic", level.tenseMusic());
    out.writeString("mode", level.mode());
    out.writeString("modeGoal", level.modeGoal());
    out.writeInt(level.petSpawnInterval());

    writeGrid(out, level, BinaryLevelData::Grid::TILES);
    writeGrid(out, level, BinaryLevelData::Grid::GEMS);
    writeGrid(out, level, BinaryLevelData::Grid::OBSTACLES);

    out.writeCount("waypoints count", level.waypoints().size());
    for (const auto& waypoint : level.waypoints()) waypoint.write(out);
    out.writeCount("triggers count", level.triggers().size());
    for (size_t i = 0; i < level.triggers().size(); ++i) {
        level.triggers()[i].write(out, "triggers[" + std::to_string(i) + "]");
    }
    writeOptional(out, level.magic());
    writeOptional(out, level.prize());

    writeBlock(out, "POTIONS", level.potions());
    writeBlock(out, "CHESTS", level.treasureChests());
    writeBlock(out, "PIPES", level.pipes());
    return out.take();
}

} // namespace zarrow
