#pragma once

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/IMagicFlow.h"

#include <cstdint>

namespace zarrow {

// The running level's magic flow as the controller drives it.
class ILevelFlow : public IMagicFlow {
public:
    // The running level's flow; null when the level has none.
    static ILevelFlow* current() { return dynamic_cast<ILevelFlow*>(GameResolver::flow()); }

    // The next tick of the flow may advance it; without this call the tick does nothing.
    virtual void keepAlive() = 0;
    // The last step of the flow changed something.
    virtual bool isMoving() = 0;
    // The flow grid starts the magic at the tile (a filled source pipe).
    virtual void initMagic(int32_t row, int32_t column) = 0;
    // Shows or hides the finished flow clip of the cell (camera culling); nothing where the cell has none.
    virtual void setVisible(int32_t column, int32_t row, bool visible) {}
};

} // namespace zarrow
