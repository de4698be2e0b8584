#pragma once

#include "platform/display/PixelBox.h"
#include "platform/display/RenderList.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zarrow::platform {

// The box round quads' corners; empty (x0 > x1) until a quad is added.
struct QuadBox {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(const DrawQuad& q) {
        for (const Vertex& v : q.v) {
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
    }
    static QuadBox of(const DrawQuad& q) {
        QuadBox box;
        box.add(q);
        return box;
    }
};

// The parts of a frame to draw again: a few boxes, each drawn and shown on its own (boxes may overlap: a pixel in
// two is drawn twice, the same both times). None when nothing changed.
struct FrameBoxes {
    std::vector<PixelBox> boxes;

    bool empty() const { return boxes.empty(); }
    // Whether it is the one box of a whole target of this size.
    bool whole(int32_t width, int32_t height) const { return boxes.size() == 1 && boxes[0].whole(width, height); }
    // The pixels of all boxes, a pixel in two counted twice.
    int64_t area() const {
        int64_t a = 0;
        for (const PixelBox& b : boxes) a += int64_t(b.w) * b.h;
        return a;
    }
    // The smallest box holding them all.
    PixelBox bounds() const {
        PixelBox out{};
        for (const PixelBox& b : boxes) out = out.united(b);
        return out;
    }
};

// Tells which parts of a frame differ from the frame drawn before it, for renderers that keep their picture between
// frames: boxes round the quads that changed, came or went. Small changes spread over the frame (a sparkle here, a
// glow there) keep boxes of their own; near ones are joined, at most MAX_BOXES stay, and boxes that would cover most
// of the frame give way to the whole frame.
class FrameDamage {
public:
    static constexpr size_t MAX_BOXES = 32;

    // `margin`: the pixels past those whose centres a quad covers that the renderer may paint (our rasterizer none).
    explicit FrameDamage(int32_t margin = 0) : m_margin(margin) {}

    // The boxes of this frame to draw again, and remembers its quads; none when nothing changed. The whole frame when
    // `partial` is false, after invalidate(), and when the size or the clearing colour changed.
    const FrameBoxes& next(const RenderList& list, bool partial = true);
    // What the last next() gave.
    const FrameBoxes& last() const { return m_boxes; }
    // The next frame is drawn whole (the picture was lost or is to be trusted no longer).
    void invalidate() { m_whole = true; }

    // Joins boxes where one box costs little more to draw than two, keeps at most MAX_BOXES of them and gives the
    // whole target when they cover most of it. Boxes outside the target are dropped, the rest cut to it.
    static void gather(const std::vector<PixelBox>& raw, int32_t width, int32_t height, FrameBoxes& out);

private:
    // A drawn quad with what it samples, to tell it from the quads of the next frame.
    struct Drawn {
        uint64_t texture = 0, version = 0;
        bool smoothing = false, repeat = false;
        DrawQuad quad;
        bool operator==(const Drawn& other) const;
    };
    // This frame's quads and the last frame's.
    std::vector<Drawn> m_drawn, m_before;
    // The boxes of the quads that changed, and what they come to.
    std::vector<PixelBox> m_changed;
    FrameBoxes m_boxes;
    int32_t m_width = 0, m_height = 0;
    uint32_t m_clear = 0;
    int32_t m_margin;
    bool m_whole = true;
};

} // namespace zarrow::platform
