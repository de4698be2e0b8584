#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// A cage opened (to rock, or a caged bubble to a bubble); matchPieceID is the piece the view waits for.
class CageOpenedCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "CageOpenedCommand";
    CageOpenedCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
