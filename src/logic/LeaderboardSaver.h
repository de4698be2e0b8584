#pragma once

#include "logic/FriendSummaryVO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class FriendVO;

// Each level's last friends ranking, kept on the device in a store per book ("zarrowLeaderboards" + book key), so a
// screen can show it while the server's answer is on its way and a won level shows the new score at once.
class LeaderboardSaver {
public:
    static inline const std::string STORE_PREFIX = "zarrowLeaderboards";

    // The stored ranking, or none. A damaged entry is reported, naming the store and the level, and counts as none.
    static std::optional<std::vector<FriendSummaryVO>> loadLeaderboard(const std::string& book, int32_t level);
    static void saveLeaderboard(const std::string& book, int32_t level, const std::vector<FriendSummaryVO>& ranking);
    // Asks the server for the level's ranking when none is stored, and keeps the answer.
    static void requestLeaderboard(int32_t level);
    // Puts the player's new score in the stored ranking of the current book.
    static void updateMe(int32_t level, int32_t score, const FriendVO& me);
};

} // namespace zarrow
