#pragma once

#include <cstdint>

namespace zarrow {

// An identified point: a camera waypoint in board view pixels, or a potion's top-left cell.
class Waypoint {
public:
    Waypoint(int32_t id, int32_t x, int32_t y) : m_id(id), m_x(x), m_y(y) {}

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    Waypoint clone() const { return *this; }

    bool operator==(const Waypoint&) const = default;

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
};

} // namespace zarrow
