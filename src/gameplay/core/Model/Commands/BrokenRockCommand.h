#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// Rock broken into an open cell.
class BrokenRockCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "BrokenRockCommand";
    BrokenRockCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
