#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/TileVO.h"

namespace zarrow {

// A flying bubble landed: success when the cell was rock and is now a bubble.
class BubbleTileCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BubbleTileCommand";

    BubbleTileCommand(const TileVO& tile, bool success) : ModelCommand(NAME), m_tile(tile.clone()), m_success(success) {}

    const TileVO& tile() const { return m_tile; }
    bool success() const { return m_success; }
    void setSuccess(bool v) { m_success = v; }

private:
    TileVO m_tile;
    bool m_success;
};

} // namespace zarrow
