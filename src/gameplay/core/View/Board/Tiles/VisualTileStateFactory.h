#pragma once

#include <memory>
#include <string>

namespace zarrow {

class VisualBoardTile;
class VisualTileState;

// Makes the visual state of a tile state name.
class VisualTileStateFactory {
public:
    // Throws std::invalid_argument "Unexpected tile state " and the name for a name without a visual state (the
    // flooded prize, potion, chest and source pipe among them).
    static std::unique_ptr<VisualTileState> getState(const std::string& stateName, VisualBoardTile& tile);
};

} // namespace zarrow
