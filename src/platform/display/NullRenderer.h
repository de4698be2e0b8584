#pragma once

#include "platform/display/Renderer.h"

namespace zarrow::platform {

// Draws nothing; counts frames, draw calls and quads.
class NullRenderer : public Renderer {
public:
    void render(const RenderList& list) override { count(list); }
};

} // namespace zarrow::platform
