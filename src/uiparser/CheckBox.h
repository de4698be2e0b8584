/*
 * Keeps the box's state in five private flags, which start as enabled, unselected, hand cursor on,
 * not pressed and not hovered. Callers read and change four of them through getters and setters;
 * m_down has neither.
 */
#pragma once

#include "platform/display/TouchEvent.h"
#include "uiparser/FrameSprite.h"

#include <string>

namespace zarrow {

// A two-state box; its frames are labelled "on", "off", "onOver", "offOver" and "disabled".
class CheckBox : public FrameSprite {
public:
    static inline const std::string CHANGE = "change";

    CheckBox();

    void init() override;

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool isOver() const { return m_over; }
    void setIsOver(bool over);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool useHandCursor() const { return m_handCursor; }
    // Stores the flag and does nothing more, so calling it does not repaint the box.
    void setUseHandCursor(bool on) { m_handCursor = on; }
    void paint();

private:
    void onTouch(const platform::TouchEvent& event);

    bool m_enabled = true;
    bool m_selected = false;
    bool m_handCursor = true;
    bool m_down = false;
    bool m_over = false;
};

} // namespace zarrow
