#pragma once

#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {

// A CPU picture: RGBA, 8 bits per channel, alpha premultiplied, rows top to bottom. Pixels are packed as
// R | G << 8 | B << 16 | A << 24. Colours given to and read from the public operations are straight 0xAARRGGBB.
//
// Copies share their pixels until one of them is written to (through any non-const operation), so a texture made
// from a loaded picture holds the same pixels as the loader rather than a second decoded copy.
class Bitmap {
public:
    // Larger sides are refused: a picture header claiming more is a fault, not a request.
    static constexpr int32_t MAX_SIDE = 8192;
    static constexpr int64_t MAX_PIXELS = 4096 * 4096;

    Bitmap() = default;
    // Throws std::invalid_argument for negative sizes, sides above MAX_SIDE or more than MAX_PIXELS pixels.
    Bitmap(int32_t width, int32_t height, uint32_t argb = 0);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    uint32_t* data() {
        own();
        return m_pixels ? m_pixels->data() + m_offset : nullptr;
    }
    const uint32_t* data() const { return m_pixels ? m_pixels->data() + m_offset : nullptr; }
    uint32_t* row(int32_t y) { return data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* row(int32_t y) const { return data() + static_cast<size_t>(y) * m_width; }
    // Whether another copy holds the same pixels.
    bool sharesPixelsWith(const Bitmap& other) const { return m_pixels && m_pixels == other.m_pixels; }

    // Straight 0xAARRGGBB; 0 outside the picture.
    uint32_t getPixel32(int32_t x, int32_t y) const;
    void setPixel32(int32_t x, int32_t y, uint32_t argb);
    // Fills the part of the rectangle inside the picture (no blending).
    void fillRect(const Rectangle& rect, uint32_t argb);
    // Copies a rectangle of another picture to a point of this one, clipped to both (no blending).
    void copyPixels(const Bitmap& source, const Rectangle& sourceRect, const Point& dest);
    // Straight RGBA bytes in memory order, as PNG files hold them.
    std::vector<uint8_t> toStraightRgba() const;
    static Bitmap fromStraightRgba(const uint8_t* rgba, int32_t width, int32_t height);
    // Takes packed, premultiplied pixels: the first width * height of them (a decoder's buffer may be longer).
    // Throws std::invalid_argument as the constructor does, and for too few pixels.
    static Bitmap fromPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels);

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t packed);
    static uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

private:
    // Takes a copy of shared pixels before a write.
    void own() {
        if (m_pixels && m_pixels.use_count() > 1) m_pixels = std::make_shared<std::vector<uint32_t>>(*m_pixels);
    }
    size_t pixelCount() const { return size_t(m_width) * size_t(m_height); }

    int32_t m_width = 0;
    int32_t m_height = 0;
    std::shared_ptr<std::vector<uint32_t>> m_pixels;
    uint32_t m_offset = 0; // where the pixels start in the storage
};

} // namespace zarrow::platform
