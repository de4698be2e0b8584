#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// What opening one treasure chest gave. Made empty and filled once.
class TreasureRewardVO {
public:
    // `amountAfter` is the booster's stock once the reward is added; `extra` the units the chest gave.
    void init(int32_t chestId, std::string boosterKey, int32_t amountAfter, int32_t extra) {
        m_chestId = chestId;
        m_awardedBoosterType = std::move(boosterKey);
        m_awardedBoosterAmount = amountAfter;
        m_extraBoosterAmount = extra;
    }

    int32_t chestId() const { return m_chestId; }
    const std::string& awardedBoosterType() const { return m_awardedBoosterType; }
    int32_t awardedBoosterAmount() const { return m_awardedBoosterAmount; }
    int32_t extraBoosterAmount() const { return m_extraBoosterAmount; }

private:
    int32_t m_chestId = 0;
    std::string m_awardedBoosterType;
    int32_t m_awardedBoosterAmount = 0;
    int32_t m_extraBoosterAmount = 0;
};

} // namespace zarrow
