#pragma once

#include "gameplay/core/util/Bounds.h"

namespace zarrow {

// Keeps only the neighbourhood of the camera's window drawn: hides the tile views, piece views and flow clips
// around the old window and shows those around the new one, each widened by Bounds::VISUAL_OFFSET.
class CullManager {
public:
    void performCull(const Bounds& window, const Bounds* previous);
};

} // namespace zarrow
