#pragma once

#include "platform/display/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::platform {

// JPEG pictures through libjpeg-turbo: opaque, decoded with the same size limits as PNG.
class JpegCodec {
public:
    // Throws ResourceError naming the source for anything that is not a whole JPEG picture of an allowed size.
    static Bitmap decode(const uint8_t* data, size_t size, const std::string& source);
    // quality 1 to 100; alpha is dropped.
    static std::vector<uint8_t> encode(const Bitmap& bitmap, int32_t quality = 88);
    static bool hasSignature(const uint8_t* data, size_t size) {
        return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    }
};

// A loaded picture's decoder chosen by its first bytes: PNG or JPEG.
class ImageDecoder {
public:
    static Bitmap decode(const std::vector<uint8_t>& bytes, const std::string& source);
};

} // namespace zarrow::platform
