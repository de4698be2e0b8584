#pragma once

#include "gameplay/core/util/Bounds.h"

namespace zarrow {

// The source of the model's processing window (the camera in play). The window lies inside the grid. Asking for it
// may change the board: the camera refills and recolours cells that come into view.
class IBoundsDetector {
public:
    virtual ~IBoundsDetector() = default;
    virtual Bounds getCurrentBounds() = 0;
};

} // namespace zarrow
