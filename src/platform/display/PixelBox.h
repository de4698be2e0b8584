#pragma once

#include <algorithm>
#include <cstdint>

namespace zarrow::platform {

// A box in target pixels.
struct PixelBox {
    int32_t x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    // Whether it is the whole of a target of this size.
    bool whole(int32_t width, int32_t height) const { return x == 0 && y == 0 && w == width && h == height; }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int32_t x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return PixelBox{x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
    }
    // The part inside both; empty when they share no pixel.
    PixelBox intersected(const PixelBox& o) const {
        const int32_t x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int32_t x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x0 >= x1 || y0 >= y1) return PixelBox{};
        return PixelBox{x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace zarrow::platform
