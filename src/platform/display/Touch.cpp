/*
 * Answers where a touch is and what it touches, from stored stage positions and a weakly held
 * target.
 */
#include "platform/display/Touch.h"

#include "platform/display/Container.h"

namespace zarrow::platform {

DisplayObject* Touch::target() const {
    auto t = m_target.lock();
    return t && !t->isDisposed() ? t.get() : nullptr;
}

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({m_x, m_y}) : Point(m_x, m_y);
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({m_prevX, m_prevY}) : Point(m_prevX, m_prevY);
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both points use the space's present transform, so movement of the space itself between the
    // samples is not counted.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    for (const DisplayObject* o = target(); o; o = o->parent()) {
        if (o == object) return true;
    }
    return false;
}

} // namespace zarrow::platform
