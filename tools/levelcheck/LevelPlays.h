#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

class BinaryLevelData;

// A level played many times by the greedy player, one play per seed, and what came of it.
struct LevelPlays {
    struct Play {
        uint32_t seed = 0;
        bool won = false;
        // The mode's goal was met (won, or lost on the score alone).
        bool goalReached = false;
        int32_t score = 0;
        int32_t stars = 0;
        int32_t movesUsed = 0;
        double seconds = 0;
    };

    std::string mode;
    std::string loseCondition;
    int32_t loseLimit = 0;
    std::vector<Play> plays;
    int32_t wins = 0;

    // Plays the level once for each of the seeds 1 to `seeds`. A play that does not end counts as lost.
    static LevelPlays play(const BinaryLevelData& level, int32_t seeds);

    // The table's columns, and one level's row.
    static std::string header();
    std::string row() const;
    // The plays as text, for passing between processes and for tuning: a line of the level's fields, then one
    // line per play, "seed won goal score stars moves seconds".
    std::string toText() const;
    static LevelPlays fromText(const std::string& text);
};

} // namespace zarrow
