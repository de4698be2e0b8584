#pragma once

#include "logic/FriendVO.h"

#include <functional>
#include <memory>
#include <optional>

namespace zarrow::platform {
class Bitmap;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// The player's own profile photo from the social network, loaded once per run for the map's profile button and the
// profile screen.
class PortraitPlayerImage {
public:
    struct Photo {
        std::shared_ptr<platform::Bitmap> bitmap;
        std::shared_ptr<platform::Texture> texture;
    };

    // Makes the photo available, then calls back once; a later call replaces a callback still waiting.
    static void getImage(std::function<void()> callback = nullptr);
    static const std::optional<FriendVO>& me();
    static const std::optional<Photo>& meImage();
    // Forgets the photo and the waiting callback.
    static void disposeCallback();
};

} // namespace zarrow
