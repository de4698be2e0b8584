#pragma once

namespace zarrow {

// Makes the display objects of one kind of tile image for a cell.
class TilePlacer {
public:
    virtual ~TilePlacer() = default;
    virtual void update() {}
};

} // namespace zarrow
