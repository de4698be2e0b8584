/*
 * A plain value of four numbers, set at construction and read through getters. Two chests are
 * equal only when all four match, the reward limit included, and clone returns a copy by value.
 */
#pragma once

#include <cstdint>

namespace zarrow {

// A chest placed on the board, in cells.
class TreasureChestData {
public:
    TreasureChestData(int32_t id, int32_t x, int32_t y, int32_t boosterRewardLimit)
        : m_id(id), m_x(x), m_y(y), m_boosterRewardLimit(boosterRewardLimit) {}

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    int32_t boosterRewardLimit() const { return m_boosterRewardLimit; }
    TreasureChestData clone() const { return *this; }

    bool operator==(const TreasureChestData&) const = default;

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
    int32_t m_boosterRewardLimit;
};

} // namespace zarrow
