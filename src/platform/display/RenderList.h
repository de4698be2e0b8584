#pragma once

#include "platform/display/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {

// One corner of a drawn quad: a position in target pixels, texture coordinates normalised over the root texture,
// and a colour with premultiplied alpha packed as R | G << 8 | B << 16 | A << 24.
struct Vertex {
    float x, y, u, v;
    uint32_t color;
};

// Every draw is a quad: corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right of the texture; drawn as the
// triangles (0, 1, 2) and (1, 3, 2). `clamp` is the region of the root texture the quad samples from (normalised);
// samples outside it take its edge, or wrap inside it for a repeating texture.
struct DrawQuad {
    Vertex v[4];
    float clampU0, clampV0, clampU1, clampV1;
};

// Consecutive quads of one texture and one sampling mode: one draw call.
struct DrawBatch {
    std::shared_ptr<const Texture> texture; // the root texture; null for plain colour
    bool smoothing = true;
    bool repeat = false;
    std::vector<DrawQuad> quads;
};

// A frame's draws in painting order, the same for every renderer.
class RenderList {
public:
    RenderList() = default;
    RenderList(int32_t width, int32_t height, uint32_t clearArgb = 0xff000000)
        : m_width(width), m_height(height), m_clear(clearArgb) {}

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    // Straight 0xAARRGGBB the target is cleared to.
    uint32_t clearColor() const { return m_clear; }

    // Empties the list for a frame of this size and colour; the storage of its batches serves again, so that a window
    // building a frame after frame into one list does not allocate it anew each time.
    void restart(int32_t width, int32_t height, uint32_t clearArgb = 0xff000000);
    // Appends a quad, joining the last batch when texture and sampling match.
    void add(const std::shared_ptr<const Texture>& rootTexture, bool smoothing, bool repeat, const DrawQuad& quad);
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    size_t quadCount() const;
    void clear() { restart(m_width, m_height, m_clear); }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint32_t m_clear = 0xff000000;
    std::vector<DrawBatch> m_batches;
    // Emptied batches whose quads' storage the next batches take.
    std::vector<DrawBatch> m_spare;
};

} // namespace zarrow::platform
