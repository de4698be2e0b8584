#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// A granite-caged bubble broken into a caged bubble.
class BreakGraniteCagedBubbleCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "BreakGraniteCagedBubbleCommand";
    BreakGraniteCagedBubbleCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
