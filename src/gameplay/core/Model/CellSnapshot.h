#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class JewelColor;
class JewelType;

// One cell of a board snapshot, as it was when the snapshot was taken.
struct CellSnapshot {
    // A background tile or a tile without a piece.
    bool empty = true;
    // The piece's id; the tile's id for an empty cell.
    int32_t id = 0;
    const JewelType* type = nullptr;
    const JewelColor* color = nullptr;
    // The tile's visit mark.
    int32_t mark = 0;
    std::string tileState;
};

} // namespace zarrow
