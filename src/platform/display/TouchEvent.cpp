/*
 * Filters an event's touches by target, phase and id, returning pointers into its own list that
 * are valid only while the event lives.
 */
#include "platform/display/TouchEvent.h"

namespace zarrow::platform {

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int32_t id) const {
    for (const Touch& t : m_touches) {
        // A negative id or an empty phase matches every touch.
        if ((!phase || t.phase() == *phase) && (id < 0 || t.id() == id) && t.isTouching(target)) return &t;
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : m_touches) {
        if ((!phase || t.phase() == *phase) && t.isTouching(target)) out.push_back(&t);
    }
    return out;
}

} // namespace zarrow::platform
