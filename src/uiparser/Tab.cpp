/*
 * Turns touches on a tab into a "change" event and shows its state by jumping to labelled frames.
 * Touches alter only the pressed and over flags; the frame moves when the owner calls setSelected
 * or setEnabled.
 */
#include "uiparser/Tab.h"

#include "uiparser/FrameControl.h"

namespace zarrow {

using platform::TouchPhase;

Tab::Tab() {
    addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&e)) onTouch(*touch);
    });
}

void Tab::setSelected(bool selected) {
    // m_selected starts as true, so a first setSelected(true) returns here without moving the
    // frame.
    if (selected == m_selected) return;
    m_selected = selected;
    gotoAndStop(selected ? "on" : "off");
}

void Tab::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    gotoAndStop(enabled ? "off" : "disabled");
}

void Tab::onTouch(const platform::TouchEvent& event) {
    // Called ahead of the enabled test, so that touchOf also sees the disabled state.
    const platform::Touch* touch = FrameControl::touchOf(event, *this, m_enabled, m_handCursor);
    if (!m_enabled) return;
    if (!touch) {
        m_over = false;
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        if (m_down) break;
        m_down = true;
        m_over = true;
        break;
    case TouchPhase::Moved:
        if (m_down) m_over = !FrameControl::outside(*touch, *this);
        break;
    case TouchPhase::Hover:
        m_over = true;
        break;
    case TouchPhase::Ended:
        // An end counts only after a press this tab took: one begun while the tab was disabled
        // never set m_down and reports nothing.
        if (!m_down) break;
        dispatchEventWith(CHANGE, true);
        m_down = false;
        break;
    default:
        break;
    }
}

} // namespace zarrow
