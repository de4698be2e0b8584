/*
 * Draws a clipped rectangle of a texture by setting four vertices and their texture coordinates.
 * The setters for clip, scroll and angle store a value and then call update, which works
 * everything out again from the stored fields, so turns do not add up over repeated calls.
 */
#include "gameplay/core/util/ScrollImage.h"

#include "platform/display/Texture.h"

#include <cmath>
#include <numbers>

namespace zarrow {

ScrollImage::ScrollImage(std::shared_ptr<platform::Texture> picture) : platform::Image(std::move(picture)) {
    if (texture()) texture()->setRepeat(false);
    m_right = width();
    m_bottom = height();
    update(false);
}

platform::Point ScrollImage::rotatePoint(double x, double y, const platform::Point& centre, double angle) {
    const double dx = x - centre.x, dy = y - centre.y;
    return {centre.x + dx * std::cos(angle) - dy * std::sin(angle), centre.y + dx * std::sin(angle) + dy * std::cos(angle)};
}

void ScrollImage::setAngle(double degrees) {
    m_angleDegrees = degrees;
    update(true);
}

void ScrollImage::setScrollX(int32_t x) {
    const int32_t tw = texture() ? static_cast<int32_t>(texture()->width()) : 0;
    // The remainder keeps the sign of x: with a texture 100 wide, 130 becomes 30 and -30 stays
    // -30. Without a texture x is kept as it is, which also avoids a division by zero.
    m_scrollX = tw > 0 ? x % tw : x;
    update(false);
}

void ScrollImage::setScrollY(int32_t y) {
    const int32_t th = texture() ? static_cast<int32_t>(texture()->height()) : 0;
    m_scrollY = th > 0 ? y % th : y;
    update(false);
}

void ScrollImage::setClipMaskLeft(double v) { m_left = v; update(false); }
void ScrollImage::setClipMaskTop(double v) { m_top = v; update(false); }
void ScrollImage::setClipMaskRight(double v) { m_right = v; update(false); }
void ScrollImage::setClipMaskBottom(double v) { m_bottom = v; update(false); }

void ScrollImage::update(bool turn) {
    const double tw = texture() ? texture()->width() : 1, th = texture() ? texture()->height() : 1;
    setVertexPosition(0, m_left, m_top);
    setVertexPosition(1, m_right, m_top);
    setVertexPosition(2, m_left, m_bottom);
    setVertexPosition(3, m_right, m_bottom);
    // Scrolling shifts the texture coordinates but not the vertices. With a width of 200, a left
    // clip of 50 and a scroll of 20, uL is 70 / 200 = 0.35.
    const double uL = (m_scrollX + m_left) / tw, vT = (m_scrollY + m_top) / th;
    const double uR = (m_scrollX + m_right) / tw, vB = (m_scrollY + m_bottom) / th;
    platform::Point corners[4] = {{uL, vT}, {uR, vT}, {uL, vB}, {uR, vB}};
    if (turn) {
        // The centre is a copy because the loop below overwrites the corners, the pivot corner
        // among them. A pivot outside 0 to 3 falls back to the top left.
        const platform::Point centre = corners[m_pivot >= 0 && m_pivot < 4 ? m_pivot : 0];
        const double a = m_angleDegrees * std::numbers::pi / 180;
        for (auto& c : corners) c = rotatePoint(c.x, c.y, centre, a);
    }
    for (int32_t i = 0; i < 4; ++i) setTexCoords(i, corners[i].x, corners[i].y);
}

} // namespace zarrow
