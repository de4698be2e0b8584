#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>

namespace zarrow {

// A rectangle of cells. Board loops visit columns minX .. maxX-1 and rows minY .. maxY-1; only contains() counts the
// maximums as inside.
class Bounds {
public:
    static constexpr int32_t VISUAL_OFFSET = 6;

    Bounds() = default;
    // With validate set, a minimum above its maximum is lowered to that maximum (the range becomes empty).
    Bounds(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY, bool validate = true);

    int32_t minX() const { return m_minX; }
    void setMinX(int32_t v) { m_minX = v; }
    int32_t minY() const { return m_minY; }
    void setMinY(int32_t v) { m_minY = v; }
    int32_t maxX() const { return m_maxX; }
    void setMaxX(int32_t v) { m_maxX = v; }
    int32_t maxY() const { return m_maxY; }
    void setMaxY(int32_t v) { m_maxY = v; }

    int32_t width() const { return m_maxX - m_minX; }
    int32_t height() const { return m_maxY - m_minY; }

    void validate();
    bool equals(const Bounds* other) const;
    // Both maximums inclusive.
    bool contains(const GridPoint& p) const;
    // Widened by VISUAL_OFFSET on every side, inclusive.
    bool containsVisual(int32_t x, int32_t y) const;
    Bounds clone() const { return Bounds(m_minX, m_minY, m_maxX, m_maxY, true); }

private:
    int32_t m_minX = 0;
    int32_t m_minY = 0;
    int32_t m_maxX = 0;
    int32_t m_maxY = 0;
};

} // namespace zarrow
