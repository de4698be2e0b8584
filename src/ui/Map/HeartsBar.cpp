/*
 * Turns a sprite to an angle worked out from the heart count and the progress towards the next
 * heart. The constructor sets the pivot, remembers the resting position and hides the sprite; each
 * update shows it there again with a new rotation. Without a sprite both do nothing.
 */
#include "ui/Map/HeartsBar.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {
struct Row {
    double base, sweep;
};
Row row(int32_t hearts) {
    static constexpr Row rows[] = {{180, 20}, {160, 35}, {125, 35}, {90, 35}, {52, 35}, {20, 20}};
    // Counts outside 0 to 5 have no row and give an angle of 0.
    if (hearts < 0 || hearts > 5) return {0, 0};
    return rows[hearts];
}
} // namespace

HeartsBar::HeartsBar(std::shared_ptr<platform::DisplayObject> sprite) : m_sprite(std::move(sprite)) {
    if (!m_sprite) return;
    m_sprite->setPivotX(m_sprite->width() / 2);
    // Needs the pivot set just before: a width of 40 moves x left by 20.
    m_sprite->setX(m_sprite->x() - m_sprite->pivotX());
    m_sprite->setY(m_sprite->y() - m_sprite->pivotY());
    m_posX = static_cast<int32_t>(m_sprite->x());
    m_posY = static_cast<int32_t>(m_sprite->y());
    m_sprite->setVisible(false);
}

double HeartsBar::getBaseRotation(int32_t hearts) { return row(hearts).base; }
double HeartsBar::getHeartDuration(int32_t hearts) { return row(hearts).sweep; }

double HeartsBar::angleFor(int32_t hearts, int32_t progress, int32_t interval) {
    // No interval reported: the gauge stands at its base rather than at a division by zero.
    const double share = interval > 0 ? std::clamp(static_cast<double>(progress) / interval, 0.0, 1.0) : 0.0;
    // Two hearts at 300 of 600 seconds: 125 - 0.5 * 35 = 107.5 degrees.
    return getBaseRotation(hearts) - share * getHeartDuration(hearts);
}

void HeartsBar::update(int32_t hearts, int32_t progress, int32_t interval) {
    if (!m_sprite) return;
    m_sprite->setVisible(true);
    m_sprite->setPosition(m_posX, m_posY);
    m_sprite->setRotation(0);
    m_sprite->setRotation(angleFor(hearts, progress, interval) * M_PI / 180);
}

} // namespace zarrow
