// Bitmap-font descriptions from content: any bytes give fonts or a ResourceError, and laying text out with what was
// read never crashes.
#include "platform/display/BitmapFont.h"
#include "platform/display/ResourceError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace zarrow::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto texture = Texture::fromBitmap(Bitmap(128, 128));
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& font : BitmapFont::fromXml(texture, text, "fuzz.fnt")) {
            font->arrange(text.substr(0, 64), 100, 40, 20, HAlign::Center, VAlign::Center, true);
        }
    } catch (const ResourceError&) {
    }
    return 0;
}
