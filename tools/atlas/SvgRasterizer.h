#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <string>

namespace zarrow::content {

// Draws an SVG document into a picture of the given size (the document's viewBox stretched onto it).
class SvgRasterizer {
public:
    // Throws std::runtime_error naming `source` when the document cannot be read or drawn.
    static platform::Bitmap render(const std::string& svg, int32_t width, int32_t height, const std::string& source);
};

} // namespace zarrow::content
