#pragma once

#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zarrow {

class Account;

// The opened treasure chests of a level, kept in the account, and the reward of opening one more.
class ChestsDataHelper {
public:
    static TreasureChestsVO getChestsData(Account& account, const std::string& book, int32_t level);
    // Records the chest as opened and draws a booster (hammer, machine or extra moves) and 1 to rewardLimit units;
    // the reward's amount is the booster's stock plus those units. The stock itself is left to the caller. None
    // when the chest was opened before.
    static std::optional<TreasureRewardVO> openChest(Account& account, const std::string& book, int32_t level,
                                                     int32_t chest, int32_t rewardLimit);
};

} // namespace zarrow
