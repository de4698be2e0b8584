#pragma once

#include "gameplay/core/Model/CellSnapshot.h"

#include <vector>

namespace zarrow {

// One row of the processing window in a board snapshot, its cells from the left.
struct RowSnapshot {
    std::vector<CellSnapshot> cells;
};

} // namespace zarrow
