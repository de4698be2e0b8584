#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/TileVO.h"

#include <cstdint>

namespace zarrow {

// The form shared by the records of a tile that changed: a copy of its description taken after the change and the
// piece whose match set the change off (-1 for none).
class TileChangeCommand : public ModelCommand {
public:
    const TileVO& tile() const { return m_tile; }
    int32_t matchPieceID() const { return m_matchPieceID; }

protected:
    TileChangeCommand(const std::string& name, const TileVO& tile, int32_t matchPieceID)
        : ModelCommand(name), m_tile(tile.clone()), m_matchPieceID(matchPieceID) {}

private:
    TileVO m_tile;
    int32_t m_matchPieceID;
};

} // namespace zarrow
