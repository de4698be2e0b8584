#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

class LevelSummaryVO;

// The total of the player's best scores, queued for the external game services' "TotalScore" board.
class PointsLeaderboard {
public:
    static inline const std::string TOTAL_SCORE = "TotalScore";
    struct Submission {
        std::string board;
        int64_t score = 0;
    };

    static void uploadPointsLeaderboard(const std::vector<LevelSummaryVO>& levels);
    // What waits for the game services, oldest first; the desktop has none to take it.
    static const std::vector<Submission>& queued();
};

} // namespace zarrow
