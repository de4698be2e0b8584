/*
 * Shows progress as a clock by rotating layout parts. Setup runs pivot once to choose the turning
 * points, and draw then sets absolute rotations, so progress may jump or go back. Each part is
 * tested for null before use.
 */
#include "loading/ClockFace.h"

#include "platform/display/DisplayObject.h"

#include <numbers>

namespace zarrow {

namespace {
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double localWidth(const platform::DisplayObject& o) { return o.scaleX() != 0 ? o.width() / o.scaleX() : 0; }
double localHeight(const platform::DisplayObject& o) { return o.scaleY() != 0 ? o.height() / o.scaleY() : 0; }
} // namespace

void ClockFace::pivot(double handPivotX, double handPivotY) {
    if (m_clock1) {
        m_clock1->setPivotX(0);
        m_clock1->setPivotY(localHeight(*m_clock1) / 2);
        m_clock1->setY(m_clock1->y() + localHeight(*m_clock1) / 2);
    }
    if (m_clock3) {
        m_clock3->setPivotX(localWidth(*m_clock3));
        m_clock3->setPivotY(localHeight(*m_clock3) / 2);
        m_clock3->setX(m_clock3->x() + localWidth(*m_clock3));
        m_clock3->setY(m_clock3->y() + localHeight(*m_clock3) / 2);
    }
    if (m_clock5) m_clock5->setAlpha(0);
    if (m_handle) {
        m_handle->setPivotX(handPivotX);
        m_handle->setPivotY(handPivotY);
        // Moving the position along with the pivot keeps the picture in place at scale 1. The
        // shift adds to the current position, so a second run on the same parts would move them
        // again.
        m_handle->setX(m_handle->x() + handPivotX);
        m_handle->setY(m_handle->y() + handPivotY);
    }
}

void ClockFace::draw(double p) const {
    // At p = 0.25 clock1 stands at 90 degrees and the hand at 0; at p = 0.75 clock1 rests at 180,
    // clock3 has turned 90 and the hand is at 180.
    if (p < 0.5) {
        if (m_clock3) m_clock3->setRotation(0);
        if (m_clock1) m_clock1->setRotation(radians(p * 360));
        if (m_clock5) m_clock5->setAlpha(0);
    } else {
        if (m_clock1) m_clock1->setRotation(radians(180));
        if (m_clock3) m_clock3->setRotation(radians((p - 0.5) * 360));
        if (m_clock5) m_clock5->setAlpha(1);
    }
    if (m_handle) m_handle->setRotation(radians(p * 360 - 90));
}

} // namespace zarrow
