/*
 * Keeps a mastery star's score label hidden until a pointer is over the star or has just been
 * released on it. The constructor looks up both parts and hangs one touch listener on the star,
 * which drives the label's alpha from then on. The destructor takes that listener off again, since
 * the star is shared and can outlive this object.
 */
#include "gameplay/core/View/UI/HUD/MasteryTooltip.h"

#include "foundation/NumberUtil.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace zarrow {

MasteryTooltip::MasteryTooltip(platform::Container& root, const std::string& starPath, const std::string& tooltipPath,
                               int32_t starScore) {
    m_star = LayoutParts::find(&root, starPath);
    m_tooltip = LayoutParts::find(&root, tooltipPath);
    if (m_tooltip) {
        m_tooltip->setAlpha(0);
        // Only the star takes touches; the label drawn over it stays out of hit testing.
        m_tooltip->setTouchable(false);
        if (auto text = LayoutParts::findAs<platform::TextField>(m_tooltip.get(), "textAmount_label.text_efct")) {
            text->setText(NumberUtil::format(starScore, 0, std::string(",")));
            text->setHAlign(platform::HAlign::Center);
        }
    }
    if (!m_star) return;
    m_star->setTouchable(true);
    m_touch = m_star->addEventListener(platform::DisplayEvent::TOUCH, [this, alive = m_lifetime.token()](platform::Event& e) {
        if (!alive || !m_tooltip) return;
        auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
        if (!touch) return;
        if (touch->getTouch(m_star.get(), platform::TouchPhase::Ended)) {
            m_tooltip->setAlpha(1);
            // The delayed hide holds only a weak pointer, so it neither keeps the label alive nor
            // touches this object, which may be gone when it fires.
            platform::Scheduler::i().delayCall([tooltip = std::weak_ptr(m_tooltip)] {
                if (auto t = tooltip.lock()) t->setAlpha(0);
            }, TAP_SHOW);
        } else if (touch->getTouch(m_star.get(), platform::TouchPhase::Hover)) {
            m_tooltip->setAlpha(1);
        } else {
            m_tooltip->setAlpha(0);
        }
    });
}

MasteryTooltip::~MasteryTooltip() {
    if (m_star && m_touch) m_star->removeEventListener(platform::DisplayEvent::TOUCH, m_touch);
}

} // namespace zarrow
