/*
 * Carries a clone of the tile taken when the record is made and, unlike the granite record, no id
 * of a matching piece.
 */
#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/TileVO.h"

namespace zarrow {

// A metal block broken into rock.
class BreakQuorMetalBlockCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BreakQuorMetalBlockCommand";

    explicit BreakQuorMetalBlockCommand(const TileVO& tile) : ModelCommand(NAME), m_tile(tile.clone()) {}
    const TileVO& tile() const { return m_tile; }

private:
    TileVO m_tile;
};

} // namespace zarrow
