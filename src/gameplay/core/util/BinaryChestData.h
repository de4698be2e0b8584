#pragma once

#include "gameplay/core/util/BinaryTileData.h"

namespace zarrow {

// A treasure chest: its id, its cell in editor units and the most boosters that opening it can award.
class BinaryChestData : public BinaryTileData {
public:
    static constexpr size_t SIZE = 16;

    BinaryChestData(int32_t id, int32_t x, int32_t y, int32_t boosterRewardLimit)
        : BinaryTileData(id, x, y), m_boosterRewardLimit(boosterRewardLimit) {}
    BinaryChestData(LevelFileInput& input, const std::string& field);

    int32_t boosterRewardLimit() const { return m_boosterRewardLimit; }

    void write(LevelFileOutput& output) const;

    bool operator==(const BinaryChestData&) const = default;

private:
    int32_t m_boosterRewardLimit;
};

} // namespace zarrow
