#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// A camera trigger area in board view pixels: entering it moves the camera to a waypoint and removes the listed
// triggers.
class Trigger {
public:
    // disableTriggers: ids separated by commas; blanks around them and empty items are skipped, and an item that
    // is not a number counts as 0.
    Trigger(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height, int32_t waypoint,
            const std::string& disableTriggers);

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    int32_t waypoint() const { return m_waypoint; }
    const std::vector<int32_t>& disableTriggers() const { return m_disableTriggers; }

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
    int32_t m_width;
    int32_t m_height;
    int32_t m_waypoint;
    std::vector<int32_t> m_disableTriggers;
};

} // namespace zarrow
