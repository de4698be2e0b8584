/*
 * Keeps and tests a rectangle of cells. The setters do not reorder the limits, so after using them
 * a caller who needs minimum <= maximum must call validate().
 */
#include "gameplay/core/util/Bounds.h"

namespace zarrow {

Bounds::Bounds(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY, bool validate)
    : m_minX(minX), m_minY(minY), m_maxX(maxX), m_maxY(maxY) {
    if (validate) this->validate();
}

void Bounds::validate() {
    // The maximum stands and the minimum gives way: 5 to 3 becomes 3 to 3, with width 0.
    if (m_minX > m_maxX) m_minX = m_maxX;
    if (m_minY > m_maxY) m_minY = m_maxY;
}

bool Bounds::equals(const Bounds* other) const {
    return other && other->m_minX == m_minX && other->m_minY == m_minY && other->m_maxX == m_maxX &&
           other->m_maxY == m_maxY;
}

bool Bounds::contains(const GridPoint& p) const {
    return m_minX <= p.x && p.x <= m_maxX && m_minY <= p.y && p.y <= m_maxY;
}

bool Bounds::containsVisual(int32_t x, int32_t y) const {
    // With the offset of 6, columns 0 to 8 accept x from -6 to 14.
    return m_minX - VISUAL_OFFSET <= x && x <= m_maxX + VISUAL_OFFSET && m_minY - VISUAL_OFFSET <= y &&
           y <= m_maxY + VISUAL_OFFSET;
}

} // namespace zarrow
