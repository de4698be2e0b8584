/*
 * Matches a tile against the level's camera triggers and, on a hit, moves the camera's follow
 * target. The static functions forward to the running camera and do nothing when there is none;
 * the Camera methods work on its own trigger list. A trigger is spent when it fires, and it also
 * takes the triggers it names off the list.
 */
#include "gameplay/core/View/Board/CameraTriggers.h"

#include "PIOErrorReporter.h"
#include "gameplay/core/View/Board/Camera.h"

#include <exception>

namespace zarrow {

void Camera::checkTriggers(int32_t row, int32_t column) {
    try {
        const double px = static_cast<double>(column) * TILE_WIDTH;
        const double py = static_cast<double>(row) * TILE_HEIGHT;
        for (auto it = m_triggers.begin(); it != m_triggers.end(); ++it) {
            if (px < it->x() || px > it->x() + it->width() || py < it->y() || py > it->y() + it->height()) continue;
            // The copy is needed because the erase below destroys the element, while its id list
            // and waypoint are still read afterwards. The erases also invalidate the iterator, so
            // the loop must end here.
            const Trigger fired = *it;
            m_triggers.erase(it);
            disableTriggers(fired.disableTriggers());
            targetWaypoint(fired.waypoint());
            return;
        }
    } catch (const std::exception& e) {
        PIOErrorReporter::reportException("[ZRW Error] checking triggers.", e.what());
    }
}

void CameraTriggers::checkTriggers(int32_t row, int32_t column) {
    if (Camera* camera = Camera::current()) camera->checkTriggers(row, column);
}

// Walking backwards means an erase only shifts entries already checked, so triggers sharing an id
// are all removed; an unknown id changes nothing.
void Camera::disableTriggers(const std::vector<int32_t>& ids) {
    for (int32_t id : ids)
        for (size_t i = m_triggers.size(); i-- > 0;)
            if (m_triggers[i].id() == id) m_triggers.erase(m_triggers.begin() + static_cast<std::ptrdiff_t>(i));
}

void CameraTriggers::disableTriggers(const std::vector<int32_t>& ids) {
    if (Camera* camera = Camera::current()) camera->disableTriggers(ids);
}

} // namespace zarrow
