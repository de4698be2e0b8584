#include "services/PointsLeaderboard.h"

#include "logic/LevelSummaryVO.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
std::vector<PointsLeaderboard::Submission>& queue() {
    static std::vector<PointsLeaderboard::Submission> submissions;
    return submissions;
}
const bool registered = platform::ResetRegistry::add("PointsLeaderboard", [] { queue().clear(); });
} // namespace

void PointsLeaderboard::uploadPointsLeaderboard(const std::vector<LevelSummaryVO>& levels) {
    int64_t total = 0;
    for (const auto& level : levels) total += level.score();
    queue().push_back({TOTAL_SCORE, total});
}

const std::vector<PointsLeaderboard::Submission>& PointsLeaderboard::queued() { return queue(); }

} // namespace zarrow
