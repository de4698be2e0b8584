#pragma once

#include <cstdint>

namespace zarrow {

// What the model tells the running level's view directly, outside its records.
class ILevelView {
public:
    virtual ~ILevelView() = default;
    // The magic flow has reached the tile ("tileFlooded" on the view's event hub).
    virtual void fireTileFlooded(int32_t tileId) = 0;
};

} // namespace zarrow
