#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// A bubble popped into rock.
class BubblePopCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "BubblePopCommand";
    BubblePopCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
