#pragma once

#include "platform/display/Point.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// One finger or the mouse. A touch that began stays with the object it began on until it ends, wherever it moves;
// a hover touch (a mouse without a pressed button) follows the object under the pointer.
class Touch {
public:
    Touch() = default;
    Touch(int32_t id, TouchPhase phase, double x, double y) : m_id(id), m_phase(phase), m_x(x), m_y(y), m_prevX(x), m_prevY(y) {}

    int32_t id() const { return m_id; }
    TouchPhase phase() const { return m_phase; }
    // Stage coordinates now and at the previous sample.
    double globalX() const { return m_x; }
    double globalY() const { return m_y; }
    double previousGlobalX() const { return m_prevX; }
    double previousGlobalY() const { return m_prevY; }
    // 1 for a single tap, 2 for a second tap soon after and near the first, and so on.
    int32_t tapCount() const { return m_tapCount; }
    // Seconds on the runtime's timer when the touch was last updated.
    double timestamp() const { return m_timestamp; }
    // The object the touch belongs to; null once that object is gone.
    DisplayObject* target() const;

    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // The movement since the previous sample, in the given space.
    Point getMovement(const DisplayObject* space) const;
    // True when the touch's target is `object` or lies inside it.
    bool isTouching(const DisplayObject* object) const;

    void setPhase(TouchPhase phase) { m_phase = phase; }
    void setPosition(double x, double y) {
        m_prevX = m_x;
        m_prevY = m_y;
        m_x = x;
        m_y = y;
    }
    void setTapCount(int32_t n) { m_tapCount = n; }
    void setTimestamp(double t) { m_timestamp = t; }
    void setTarget(const std::shared_ptr<DisplayObject>& target) { m_target = target; }
    const std::weak_ptr<DisplayObject>& targetHandle() const { return m_target; }

private:
    int32_t m_id = 0;
    TouchPhase m_phase = TouchPhase::Hover;
    double m_x = 0, m_y = 0, m_prevX = 0, m_prevY = 0;
    int32_t m_tapCount = 0;
    double m_timestamp = 0;
    std::weak_ptr<DisplayObject> m_target;
};

} // namespace zarrow::platform
