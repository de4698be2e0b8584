#pragma once

#include "platform/display/TouchEvent.h"

namespace zarrow {

// What the three touch controls share: which touch is theirs, whether it left them, and the cursor they show.
class FrameControl {
public:
    // The event's first touch on the object or one of its parts, or null; sets the cursor on the way.
    static const platform::Touch* touchOf(const platform::TouchEvent& event, const platform::DisplayObject& control,
                                          bool enabled, bool handCursor);
    // Left of, above, right of or below the object's bounds on the stage; the edge counts as inside.
    static bool outside(const platform::Touch& touch, const platform::DisplayObject& control);
};

} // namespace zarrow
