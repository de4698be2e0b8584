/*
 * Draws the remaining time as a clock with a turning hand and two radial halves that run down one
 * after the other. The constructor finds the parts and moves their pivots so they can rotate; each
 * setTime call turns seconds into a share of the limit and derives rotations, cover and colour
 * from it. Parts absent from the layout are skipped. After hide(), setTime does nothing.
 */
#include "gameplay/core/View/UI/HUD/TimeWidget.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/Image.h"

#include <numbers>

namespace zarrow {

namespace {
constexpr double RAD = std::numbers::pi / 180;

// Moves the pivot and the position by the same amount, so the part stays where it is drawn.
void pivotInPlace(platform::DisplayObject& part, double px, double py) {
    part.setPivotX(px);
    part.setPivotY(py);
    // The pivot is in unscaled units, hence the scale factor: a pivot of 5 at scale 2 moves x by
    // 10.
    part.setX(part.x() + px * part.scaleX());
    part.setY(part.y() + py * part.scaleY());
}

// Colours only the first child, and only if it is an image; any other structure is left as it is.
void tint(platform::DisplayObject* part, uint32_t rgb) {
    platform::Container* group = part ? part->asContainer() : nullptr;
    if (!group || group->numChildren() == 0) return;
    if (auto* image = dynamic_cast<platform::Image*>(group->getChildAt(0).get())) image->setColor(rgb);
}
} // namespace

TimeWidget::TimeWidget(platform::Container& root) {
    m_cover = LayoutParts::find(&root, "topBar.clockCityLeft");
    m_left = LayoutParts::find(&root, "topBar.clockCityLeft_Anim");
    m_right = LayoutParts::find(&root, "topBar.clockCityRight");
    m_hand = LayoutParts::find(&root, "topBar.clockHandle_Anim");
    m_radialLeft = LayoutParts::find(&root, "topBar.clockRadialEffectLeft");
    m_radialRight = LayoutParts::find(&root, "topBar.clockRadialEffectRight");
    if (m_cover) m_cover->setX(m_cover->x() + 1);
    if (m_left) m_left->setX(m_left->x() + 1);
    if (m_hand) pivotInPlace(*m_hand, 5, 45);
    if (m_radialLeft) {
        // Dividing by the scale gives the unscaled size. This half turns about the middle of its
        // right edge, and the other about the middle of its left edge.
        pivotInPlace(*m_radialLeft, m_radialLeft->width() / m_radialLeft->scaleX(),
                     m_radialLeft->height() / m_radialLeft->scaleY() / 2);
        m_radialLeft->setAlpha(0.7);
    }
    if (m_radialRight) {
        pivotInPlace(*m_radialRight, 0, m_radialRight->height() / m_radialRight->scaleY() / 2);
        m_radialRight->setAlpha(0.7);
    }
}

void TimeWidget::hide() {
    m_disabled = true;
    for (auto* part : {m_cover.get(), m_radialLeft.get(), m_radialRight.get(), m_hand.get()})
        if (part) part->setVisible(false);
}

// Fades from green at 1 through yellow at 0.5 to red at 0. At 0.75 the mix is even and red is
// 127.5, cut to 127, giving 0x7fff00; at 0.25 the result is 0xff7f00.
uint32_t TimeWidget::colorAt(double p) {
    auto mix = [](uint32_t a, uint32_t b, double t) {
        uint32_t out = 0;
        for (int shift : {16, 8, 0}) {
            const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
            out |= static_cast<uint32_t>(static_cast<int32_t>(ca * (1 - t) + cb * t)) << shift;
        }
        return out;
    };
    constexpr uint32_t green = 0x00ff00, yellow = 0xffff00, red = 0xff0000;
    if (p == 0.5) return yellow;
    if (p > 0.5) return mix(green, yellow, (1 - p) * 2);
    return mix(yellow, red, (0.5 - p) * 2);
}

void TimeWidget::setTime(int32_t seconds) {
    if (m_disabled) return;
    m_time = seconds;
    if (LoseCondition* condition = ControllerManager::currentOrNull() ? ControllerManager::current().loseCondition() : nullptr) {
        m_timeWarning = condition->getWarning();
        m_timeLimit = condition->getLimit();
    }
    // Without a limit the progress is 0, which avoids a division by zero.
    m_progress = m_timeLimit > 0 ? static_cast<double>(seconds) / m_timeLimit : 0;
    const double p = m_progress;
    // Above the full limit the halves and the cover keep their last state, and only the hand goes
    // on turning.
    if (p <= 1) {
        if (p > 0.5) {
            if (m_radialLeft) m_radialLeft->setRotation(0);
            // The right half covers the first half of the time: at 0.75 it stands at -90 degrees,
            // with the left half at 0.
            if (m_radialRight) m_radialRight->setRotation((0.5 - p) * 360 * RAD);
            if (m_cover) m_cover->setAlpha(1);
        } else {
            if (m_radialRight) m_radialRight->setRotation(0);
            // The left half takes over from 0.5, where it stands at -180 degrees, and reaches -90
            // at 0.25 and 0 when time is up.
            if (m_radialLeft) m_radialLeft->setRotation(-p * 360 * RAD);
            if (m_cover) m_cover->setAlpha(0);
        }
    }
    if (m_hand) m_hand->setRotation(-p * 360 * RAD);
    // Counts calls, not time, so the colour is recomputed on every SKIP_FRAMES-th call while the
    // rotations follow each one.
    if (++m_frameSkip >= SKIP_FRAMES) {
        m_frameSkip = 0;
        const uint32_t rgb = colorAt(p);
        m_color = rgb;
        tint(m_radialLeft.get(), rgb);
        tint(m_radialRight.get(), rgb);
    }
    // The flag is never cleared here, so time added later does not make the music start a second
    // time.
    if (!m_tense && seconds <= m_timeWarning) {
        m_tense = true;
        if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic("TenseMusic");
    }
}

// Releases the parts without removing them from the display; a later setTime finds them null and
// skips them.
void TimeWidget::dispose() {
    m_cover.reset();
    m_left.reset();
    m_right.reset();
    m_hand.reset();
    m_radialLeft.reset();
    m_radialRight.reset();
}

} // namespace zarrow
