#pragma once

#include <memory>
#include <string>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// What the bomb animations share: new (unpooled) clips of an atlas's textures, stopped and not looping, and the
// sound manager when one is up.
class BombArt {
public:
    static std::shared_ptr<platform::MovieClip> clip(const std::string& atlas, const std::string& prefix, double fps);
    // Pivot at the centre of its first frame.
    static void centre(platform::MovieClip& clip);
    static void sound(const std::string& id);
    // Asks the controller to set the piece off.
    static void forceMatch(int32_t pieceId);
};

} // namespace zarrow
