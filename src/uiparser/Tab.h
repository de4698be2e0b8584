#pragma once

#include "platform/display/TouchEvent.h"
#include "uiparser/FrameSprite.h"

#include <string>

namespace zarrow {

// A tab; its frames are labelled "on", "off" and "disabled". A tap only reports "change": its owner selects it.
class Tab : public FrameSprite {
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string ROLL_OUT = "rollOut";

    Tab();

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isOver() const { return m_over; }
    void setIsOver(bool over) { m_over = over; }
    bool useHandCursor() const { return m_handCursor; }
    void setUseHandCursor(bool on) { m_handCursor = on; }

private:
    void onTouch(const platform::TouchEvent& event);

    bool m_enabled = true;
    bool m_selected = true;
    bool m_handCursor = true;
    bool m_down = false;
    bool m_over = false;
};

} // namespace zarrow
