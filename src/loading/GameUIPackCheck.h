#pragma once

#include <stdexcept>
#include <string>

namespace zarrow::platform {
class TextureAtlas;
}

namespace zarrow {

// A layout of the in-level pack lacks a part the level screen needs.
class GameUIPackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks, before a level is built, that the in-level pack holds every layout and part the level screen reads, so a
// broken pack fails the level's load with the layout and the path instead of failing mid-level.
class GameUIPackCheck {
public:
    // The registered pack; throws GameUIPackError naming the first missing layout or path.
    static void check();
};

} // namespace zarrow
