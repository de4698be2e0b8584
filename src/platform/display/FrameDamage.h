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

// Tells which part of a frame differs from the frame drawn before it, for renderers that keep their picture between
// frames: the box round the quads that changed, came or went.
class FrameDamage {
public:
    // The box of this frame to draw again, and remembers its quads; empty when nothing changed. The whole frame when
    // `partial` is false, after invalidate(), and when the size or the clearing colour changed.
    PixelBox next(const RenderList& list, bool partial = true);
    // The next frame is drawn whole (the picture was lost or is to be trusted no longer).
    void invalidate() { m_whole = true; }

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
    int32_t m_width = 0, m_height = 0;
    uint32_t m_clear = 0;
    bool m_whole = true;
};

} // namespace zarrow::platform
