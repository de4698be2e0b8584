#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <string>
#include <vector>

namespace zarrow {

class BinaryLevelData;

// The pieces a level's goal is about, read from its file, each with the board cells it stands on: the pets, the
// flow's source, the pipes' sources, the potions (a bottle stands on four cells), the chests and the prize the flow
// runs to (sixteen cells).
class LevelGoals {
public:
    enum class Kind { Pet, FlowSource, PipesSource, Potion, Chest, Prize };
    struct Goal {
        Kind kind;
        std::vector<GridPoint> cells;
        std::string what;
        // It stays where it is while the level plays (potions, chests, the prize); the others move or fill.
        bool fixed;
    };

    static std::vector<Goal> of(const BinaryLevelData& level);
};

} // namespace zarrow
