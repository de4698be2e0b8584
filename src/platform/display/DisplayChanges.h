#pragma once

#include <cstdint>

namespace zarrow::platform {

// Counts changes to anything the display draws. Every mutation of the display tree (an object's properties, a
// container's children, an image's texture, a text, a filter, a texture's pixels, the stage and the native layer)
// marks one, so a window can tell whether a new frame would look different from the one it presented last.
//
// Changes made while animations step (a clip's next frame, a tween's values) are timed: the animations tell when
// they are next due, so such a change needs no frame sooner. Any other change (input, game code, the callbacks of
// animations) is untimed: what made it may go on frame by frame without saying so.
//
// A change made through a display object (DisplayObject::changed) also flags the object's branch of the tree, so the
// unchanged branches draw from what they drew last; any other change (mark) may alter any drawing.
class DisplayChanges {
public:
    // A change whose reach is not known: any drawing may differ.
    static void mark() {
        ++s_wholesale;
        markFlagged();
    }
    // A change that its display object has flagged on its branch.
    static void markFlagged() {
        ++s_count;
        if (s_timedDepth == 0) ++s_untimed;
    }
    // Rises at every change; only a reset brings it back to 0.
    static uint64_t count() { return s_count; }
    // Rises at every change marked with mark(); a reset leaves it.
    static uint64_t wholesale() { return s_wholesale; }
    // Rises at every untimed change.
    static uint64_t untimed() { return s_untimed; }

    // While one lives (and no Untimed made later does), changes are timed.
    class Timed {
    public:
        Timed() { ++s_timedDepth; }
        ~Timed() { --s_timedDepth; }
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;
    };
    // While one lives, changes are untimed again: an animation's callback runs the game's own code.
    class Untimed {
    public:
        Untimed() : m_saved(s_timedDepth) { s_timedDepth = 0; }
        ~Untimed() { s_timedDepth = m_saved; }
        Untimed(const Untimed&) = delete;
        Untimed& operator=(const Untimed&) = delete;

    private:
        int m_saved;
    };

private:
    static uint64_t s_count;
    static uint64_t s_wholesale;
    static uint64_t s_untimed;
    static int s_timedDepth;
    static const bool s_registered;
};

} // namespace zarrow::platform
