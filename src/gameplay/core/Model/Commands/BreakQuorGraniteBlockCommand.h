#pragma once

#include "gameplay/core/Model/Commands/TileChangeCommand.h"

namespace zarrow {

// A granite block broken into rock.
class BreakQuorGraniteBlockCommand : public TileChangeCommand {
public:
    static inline const std::string NAME = "BreakQuorGraniteBlockCommand";
    BreakQuorGraniteBlockCommand(const TileVO& tile, int32_t matchPieceID) : TileChangeCommand(NAME, tile, matchPieceID) {}
};

} // namespace zarrow
