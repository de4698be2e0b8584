#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class IPipesView;
class LoseCondition;

// What the pipe puzzle needs of the running level besides the board model: the view's pipes overlay, the
// controller's lose condition and input gate, the magic flow's grid and the level's sounds.
class IPipesHost {
public:
    virtual ~IPipesHost() = default;
    // Null while the level has no view.
    virtual IPipesView* pipesView() = 0;
    // Null until the level-start record has been handled.
    virtual LoseCondition* loseCondition() = 0;
    // Starts the magic on the flow grid at the tile.
    virtual void initMagic(int32_t row, int32_t column) = 0;
    // True while a tap on the cell may count as a move: the controller runs, the game is active and the input mask
    // lets the cell answer.
    virtual bool acceptsPipeTap(int32_t row, int32_t column) = 0;
    // Plays one of the level's sound effects.
    virtual void playSound(const std::string& name) = 0;
};

} // namespace zarrow
