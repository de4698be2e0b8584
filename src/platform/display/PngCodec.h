#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::platform {

// PNG files to and from bitmaps. Every fault is a ResourceError naming the source (a file name or the name the
// caller gives the bytes).
class PngCodec {
public:
    struct Size {
        int32_t width, height;
    };
    // The picture's size from its header, checked as decode() checks it, without decoding.
    static Size size(const uint8_t* data, size_t size, const std::string& source);
    static Bitmap decode(const uint8_t* data, size_t size, const std::string& source);
    static Bitmap decode(const std::vector<uint8_t>& bytes, const std::string& source) {
        return decode(bytes.data(), bytes.size(), source);
    }
    static Bitmap readFile(const std::string& path);

    static std::vector<uint8_t> encode(const Bitmap& bitmap);
    static void writeFile(const Bitmap& bitmap, const std::string& path);
};

} // namespace zarrow::platform
