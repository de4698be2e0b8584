#pragma once

#include "level/LevelRunner.h"
#include "replay/LevelRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// How a replay went: every step to the same board, or the first one that differs and how.
struct ReplayResult {
    bool matched = false;
    size_t steps = 0;
    // The first step that differs (from 0), and the frame it was recorded in.
    size_t step = 0;
    int32_t frame = 0;
    std::string difference;
    // The replayed level's end (won or lost), once every step matched.
    bool ended = false;
    bool won = false;
};

// A level played headless through the level runner, recorded as it goes; and such a record played again, step by
// step, each instruction's board compared with the one recorded. The player's own steps (swaps, the hammer and
// the colour machine) are put in at the frames recorded; everything else the game makes again by itself.
class LevelReplay {
public:
    // Plays until the level ends or maxFrames have run.
    static LevelRecord record(std::vector<uint8_t> levelFile, const LevelRecord::Settings& settings,
                              const LevelRunner::Player& player, int32_t maxFrames = LevelRecord::MAX_FRAMES);
    // Throws LevelRecordError for a record that cannot be replayed (a level that does not read, a snapshot or record
    // that does not fit the level, unknown names). Plays no further than frameLimit.
    static ReplayResult replay(const LevelRecord& record, int32_t frameLimit = LevelRecord::MAX_FRAMES);

    // The runner's options that both ends share.
    static LevelRunner::Options runnerOptions(const LevelRecord::Settings& settings);
};

} // namespace zarrow
