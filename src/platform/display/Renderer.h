#pragma once

#include "platform/display/RenderList.h"

#include <cstdint>

namespace zarrow::platform {

struct RenderStats {
    int32_t frames = 0;
    int32_t drawCalls = 0; // of the last frame
    int32_t quads = 0;     // of the last frame
};

// Draws frames given as render lists. The window, the offscreen picture and the tests' counting renderer share
// this interface, and are all fed the same lists.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const RenderList& list) = 0;
    const RenderStats& stats() const { return m_stats; }

protected:
    void count(const RenderList& list) {
        ++m_stats.frames;
        m_stats.drawCalls = static_cast<int32_t>(list.batches().size());
        m_stats.quads = static_cast<int32_t>(list.quadCount());
    }

private:
    RenderStats m_stats;
};

} // namespace zarrow::platform
