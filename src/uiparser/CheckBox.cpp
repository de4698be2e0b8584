/*
 * Turns touches into a selected state and shows it by jumping to named frames. onTouch() tracks
 * press and hover, and the setters repaint only on a real change. CHANGE is sent for a user's
 * toggle, not for setSelected() called from code.
 */
#include "uiparser/CheckBox.h"

#include "uiparser/FrameControl.h"

namespace zarrow {

using platform::TouchPhase;

CheckBox::CheckBox() {
    addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&e)) onTouch(*touch);
    });
}

void CheckBox::init() { setCurrentFrame(1); }

void CheckBox::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    paint();
}

void CheckBox::setIsOver(bool over) {
    if (over == m_over) return;
    m_over = over;
    paint();
}

void CheckBox::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Both disabling and enabling clear the selection, so a caller that wants it back must set it
    // again afterwards.
    m_selected = false;
    gotoAndStop(enabled ? "off" : "disabled");
}

void CheckBox::paint() {
    if (m_over)
        gotoAndStop(m_selected ? "onOver" : "offOver");
    else
        gotoAndStop(m_selected ? "on" : "off");
}

void CheckBox::onTouch(const platform::TouchEvent& event) {
    const platform::Touch* touch = FrameControl::touchOf(event, *this, m_enabled, m_handCursor);
    if (!m_enabled) return;
    if (!touch) {
        setIsOver(false);
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        if (m_down) break;
        m_down = true;
        setIsOver(true);
        break;
    case TouchPhase::Moved:
        if (m_down) setIsOver(!FrameControl::outside(*touch, *this));
        break;
    case TouchPhase::Hover:
        if (!m_over) setIsOver(true);
        break;
    case TouchPhase::Ended:
        // A release counts only if the press began on this box.
        if (!m_down) break;
        setSelected(!m_selected);
        // Sent after the selection has changed, so listeners read the new value.
        dispatchEventWith(CHANGE, true);
        m_down = false;
        break;
    default:
        break;
    }
}

} // namespace zarrow
