#pragma once

#include <cstdint>

namespace zarrow {

// Where a gate's clip stands in the book's map layout, in real map pixels.
class MapGateVO {
public:
    MapGateVO(int32_t id, int32_t x, int32_t y) : m_id(id), m_x(x), m_y(y) {}

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
};

} // namespace zarrow
