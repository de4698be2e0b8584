#pragma once

namespace zarrow {

// The music catalogue of the screens; it has no music of its own yet.
class Jukebox {
public:
    Jukebox() = default;
    // The catalogue the central object made, or null before it did.
    static Jukebox* i();
};

} // namespace zarrow
