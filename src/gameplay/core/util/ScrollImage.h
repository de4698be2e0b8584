#pragma once

#include "platform/display/Image.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// An image that shows a window of its texture: the window can be clipped, scrolled by whole texture pixels and
// turned about one of its corners in texture space.
class ScrollImage : public platform::Image {
public:
    static constexpr int32_t TOP_LEFT = 0;
    static constexpr int32_t TOP_RIGHT = 1;
    static constexpr int32_t BOTTOM_LEFT = 2;
    static constexpr int32_t BOTTOM_RIGHT = 3;

    explicit ScrollImage(std::shared_ptr<platform::Texture> texture);

    int32_t pivot() const { return m_pivot; }
    void setPivot(int32_t pivot) { m_pivot = pivot; }
    double angle() const { return m_angleDegrees; }
    void setAngle(double degrees);
    int32_t scrollX() const { return m_scrollX; }
    void setScrollX(int32_t x);
    int32_t scrollY() const { return m_scrollY; }
    void setScrollY(int32_t y);
    double clipMaskLeft() const { return m_left; }
    double clipMaskTop() const { return m_top; }
    double clipMaskRight() const { return m_right; }
    double clipMaskBottom() const { return m_bottom; }
    void setClipMaskLeft(double v);
    void setClipMaskTop(double v);
    void setClipMaskRight(double v);
    void setClipMaskBottom(double v);

    // The point turned about the centre by the angle in radians.
    static platform::Point rotatePoint(double x, double y, const platform::Point& centre, double angle);

private:
    void update(bool turn);

    int32_t m_pivot = TOP_LEFT;
    double m_angleDegrees = 0;
    int32_t m_scrollX = 0, m_scrollY = 0;
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

} // namespace zarrow
