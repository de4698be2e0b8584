#pragma once

#include <cstdint>

namespace zarrow {

// A potion the potions mode still waits for, at its stored position (editor units); potions match by id alone.
class PotionData {
public:
    PotionData(int32_t id, int32_t x, int32_t y) : m_id(id), m_x(x), m_y(y) {}

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    PotionData clone() const { return *this; }

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
};

} // namespace zarrow
