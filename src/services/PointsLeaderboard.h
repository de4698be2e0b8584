#pragma once

#include <string>
#include <vector>

namespace zarrow {

class LevelSummaryVO;

// The total of the player's best scores, queued for the external game services' "TotalScore" board.
class PointsLeaderboard {
public:
    static inline const std::string TOTAL_SCORE = "TotalScore";

    static void uploadPointsLeaderboard(const std::vector<LevelSummaryVO>& levels);
};

} // namespace zarrow
