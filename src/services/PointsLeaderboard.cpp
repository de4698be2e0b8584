/*
 * Adds up the levels' scores and queues the sum as a single submission.
 */
#include "services/PointsLeaderboard.h"

#include "logic/LevelSummaryVO.h"
#include "services/ZarrowExternalGameServices.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zarrow {

void PointsLeaderboard::uploadPointsLeaderboard(const std::vector<LevelSummaryVO>& levels) {
    int64_t total = 0;
    for (const auto& level : levels) total += level.score();
    // Clamped before the narrowing cast: 3000000000 becomes 2147483647, and a negative sum becomes
    // 0.
    total = std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max());
    ZarrowExternalGameServices::instance().queueScoreSubmit(TOTAL_SCORE, static_cast<int32_t>(total));
}

} // namespace zarrow
