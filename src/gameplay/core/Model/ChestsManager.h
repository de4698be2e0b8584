#pragma once

#include "logic/TreasureChestsVO.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>

namespace zarrow {

class FloodedTreasureChestState;
class TreasureRewardVO;

// The level's link between its treasure chests and the player's account: which chests were opened before (loaded
// once at level start), and the opening of a chest the flow has reached.
class ChestsManager {
public:
    // The delay between the chest opening and the new stock reaching the HUD, while the booster flies there.
    static constexpr double STOCK_DELAY = 3;

    virtual ~ChestsManager() = default;
    // Asks the account for the level's opened chests and calls onComplete once they are in. Without an account
    // the level has none, and it completes at once.
    virtual void init(int32_t level, std::function<void()> onComplete);
    // As loaded at level start: a chest opened in this attempt still reads false.
    bool isChestOpened(int32_t chestId) const { return m_chestsVO.isChestOpened(chestId); }
    // A chest tile has flooded: unless it was opened before, the account opens it and the reward is shown.
    void onChestFlooded(const FloodedTreasureChestState& chest);
    int32_t level() const { return m_level; }

private:
    void onReward(const TreasureRewardVO& reward);

    std::function<void()> m_onInitComplete;
    TreasureChestsVO m_chestsVO;
    int32_t m_level = -1;
    // Answers that arrive after the level has gone are dropped.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
