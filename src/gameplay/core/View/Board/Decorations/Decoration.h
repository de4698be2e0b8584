#pragma once

namespace zarrow {

// A short effect over the board or the HUD, stepped once per frame by the level's decorations manager until its
// update reports the end. A decoration reads the frame clock itself; a bare one ends at once.
class Decoration {
public:
    virtual ~Decoration() = default;
    // True while it runs.
    virtual bool update() { return false; }
};

} // namespace zarrow
