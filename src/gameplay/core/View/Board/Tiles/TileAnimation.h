#pragma once

namespace zarrow {

// A step object of a tile view's queue or concurrent list: update runs once per frame at its turn and reports
// whether it still runs. A bare tile animation never ends.
class TileAnimation {
public:
    virtual ~TileAnimation() = default;
    // dt: the frame clock's step in seconds.
    virtual bool update(double dt) { return true; }
};

} // namespace zarrow
