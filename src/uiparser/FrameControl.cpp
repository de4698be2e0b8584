/*
 * Picks the touch that belongs to a control, setting the shared cursor on the way, and tells
 * whether a touch has left the control's stage bounds.
 */
#include "uiparser/FrameControl.h"

#include "platform/display/DisplayObject.h"
#include "uiparser/CustomCursor.h"

namespace zarrow {

const platform::Touch* FrameControl::touchOf(const platform::TouchEvent& event,
                                             const platform::DisplayObject& control, bool enabled, bool handCursor) {
    const platform::Touch* touch = event.getTouch(&control);
    // A disabled control, or an event with no touch on it, sets the cursor to AUTO.
    CustomCursor::setCurrent(handCursor && enabled && touch ? CustomCursor::HAND : CustomCursor::AUTO);
    return touch;
}

bool FrameControl::outside(const platform::Touch& touch, const platform::DisplayObject& control) {
    platform::Rectangle b = control.getBounds(nullptr);
    double x = touch.globalX(), y = touch.globalY();
    return x < b.x || y < b.y || x > b.x + b.width || y > b.y + b.height;
}

} // namespace zarrow
