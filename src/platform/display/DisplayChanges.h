#pragma once

#include <cstdint>

namespace zarrow::platform {

// Counts changes to anything the display draws. Every mutation of the display tree (an object's properties, a
// container's children, an image's texture, a text, a filter, a texture's pixels, the stage and the native layer)
// marks one, so a window can tell whether a new frame would look different from the one it presented last.
class DisplayChanges {
public:
    static void mark() { ++s_count; }
    // Rises at every change; only a reset brings it back to 0.
    static uint64_t count() { return s_count; }

private:
    static uint64_t s_count;
    static const bool s_registered;
};

} // namespace zarrow::platform
