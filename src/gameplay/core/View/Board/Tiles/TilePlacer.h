#pragma once

#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
class DisplayObject;
} // namespace zarrow::platform

namespace zarrow {

class TileVO;

// Makes the display objects of one kind of tile image for a cell and puts them, centred on the cell, on top of its
// board layer.
class TilePlacer {
public:
    using Images = std::vector<std::shared_ptr<platform::DisplayObject>>;

    explicit TilePlacer(platform::Container* layer) : m_layer(layer) {}
    virtual ~TilePlacer() = default;
    TilePlacer(const TilePlacer&) = delete;
    TilePlacer& operator=(const TilePlacer&) = delete;

    // Places the cell's image (when getTile makes one) at the cell's centre, appends it to the list and adds it on
    // top of the layer.
    virtual void placeTile(const TileVO& tile, Images& out);
    // Once per frame.
    virtual void update() {}
    platform::Container* layer() const { return m_layer; }

protected:
    // A new display object for the cell, centred on its own middle, or null.
    virtual std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile);

private:
    platform::Container* m_layer;
};

} // namespace zarrow
