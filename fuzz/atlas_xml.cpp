// Atlas descriptions from content: any bytes give an atlas or a ResourceError, never a crash.
#include "platform/display/Bitmap.h"
#include "platform/display/ResourceError.h"
#include "platform/display/TextureAtlas.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace zarrow::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto page = Texture::fromBitmap(Bitmap(64, 64));
    try {
        TextureAtlas atlas(page, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
        for (const auto& t : atlas.getTextures("")) {
            if (t->width() < 0 || t->region().right() > 64) __builtin_trap();
        }
    } catch (const ResourceError&) {
    }
    return 0;
}
