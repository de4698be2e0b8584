/*
 * Stores a trigger's numbers and splits its comma-separated text into a list of integers.
 */
#include "gameplay/core/Model/Setup/Trigger.h"

#include "foundation/StringUtil.h"
#include "gameplay/core/Model/Setup/LevelText.h"

#include <sstream>

namespace zarrow {

Trigger::Trigger(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height, int32_t waypoint,
                 const std::string& disableTriggers)
    : m_id(id), m_x(x), m_y(y), m_width(width), m_height(height), m_waypoint(waypoint) {
    std::istringstream items(disableTriggers);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::string trimmed = StringUtil::trim(item);
        // Blank items are dropped, but text that is no number becomes 0: "3, ,x" gives 3 and 0.
        if (!trimmed.empty()) m_disableTriggers.push_back(LevelText::toInt(trimmed));
    }
}

} // namespace zarrow
