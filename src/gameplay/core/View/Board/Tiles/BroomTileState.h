#pragma once

#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

#include <memory>
#include <string>

namespace zarrow {

class VisualBoardTile;

// A broom on the bare rock floor; when the magic flow floods its cell ("tileFlooded" of its tile's id) it asks the
// controller to run the broom, once.
class BroomTileState : public VisualTileState {
public:
    BroomTileState(VisualBoardTile& tile, const std::string& placerType);
    const std::string& placerType() const { return m_placerType; }

private:
    VisualBoardTile& m_tile;
    std::string m_placerType;
    // Held by the hub's listener weakly: a state replaced before the flood leaves the hub at the next flood.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace zarrow
