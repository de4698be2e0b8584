#pragma once

#include <cstdint>

namespace zarrow {

class BoosterType;

// What the model and the level's rules tell the running level's view directly, outside their records.
class ILevelView {
public:
    virtual ~ILevelView() = default;
    // The magic flow has reached the tile ("tileFlooded" on the view's event hub).
    virtual void fireTileFlooded(int32_t tileId) = 0;
    // The HUD's clock (whole seconds left) and moves counter.
    virtual void setTimer(int32_t secondsLeft) = 0;
    virtual void setMoves(int32_t movesLeft, bool warning) = 0;
    virtual void highlightExtraMovesPowerup(double seconds) = 0;
    // A freed potion flies to its slot in the potions overlay.
    virtual void makePotionFlyToCog(int32_t potionId) = 0;
    // A chest opens and its booster flies to the HUD.
    virtual void openChest(int32_t chestId, const BoosterType& booster) = 0;
};

} // namespace zarrow
