#pragma once

#include "platform/device/LoaderQueue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Bitmap;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// The platform's texture container: this Android build loads ".etc" files as raw bytes, and its ".etc" (and the
// map's ".atf") files hold PNG pictures.
class ImageUtil {
public:
    static inline const std::string EXTENSION = ".etc";

    // Appends a raw-bytes loader of path + ".etc" under the name, with the options as given.
    static platform::LoaderItem& getLoader(platform::LoaderQueue& queue, const std::string& pathWithoutExtension,
                                           const std::string& name, platform::LoaderItem::Options options = {});
    // A texture from the loaded content, without mipmaps. Throws platform::ResourceError naming the source when the
    // content holds no PNG picture.
    static std::shared_ptr<platform::Texture> getTexture(const platform::LoaderContent& content,
                                                         const std::string& source);
    // The picture drawn to exactly w by h with the nearest pixel, width and height scaled apart; empty for an empty
    // picture or size.
    static platform::Bitmap scaledTo(const platform::Bitmap& picture, int32_t w, int32_t h);
};

} // namespace zarrow
