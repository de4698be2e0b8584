#pragma once

#include <cstdint>

namespace zarrow {

// Where a level button stands: real map pixels, truncated from the layout.
class MapLevelVO {
public:
    MapLevelVO(int32_t id, int32_t x, int32_t y, bool available) : m_id(id), m_x(x), m_y(y), m_available(available) {}

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    bool available() const { return m_available; }

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
    bool m_available;
};

} // namespace zarrow
