#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// A wand star broken into rock.
class MatchWandStarCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "MatchStarCommand";
    MatchWandStarCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
