#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"
#include "gameplay/core/View/Board/Tiles/VisualTileAssets.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class TileVO;

// The drawing of one tile state: the placer of the cell's static images and the placers of its current images, in
// drawing order, all taken from the running level's placer registry.
class VisualTileState {
public:
    using Images = TilePlacer::Images;

    // An empty list of current placers draws nothing current (the background).
    VisualTileState(const std::string& staticPlacer, const std::vector<std::string>& placers);
    virtual ~VisualTileState() = default;
    VisualTileState(const VisualTileState&) = delete;
    VisualTileState& operator=(const VisualTileState&) = delete;

    // Places the static images into the list; the last one is the touch hot spot (null when none was placed).
    virtual std::shared_ptr<platform::DisplayObject> initialTiles(const TileVO& tile, Images& statics);
    // New current images for the description, not touchable; the given list becomes the old one.
    virtual VisualTileAssets renewAssets(const TileVO& tile, const Images& current);

    bool flooded() const { return m_flooded; }
    void setFlooded(bool flooded) { m_flooded = flooded; }

protected:
    TilePlacer* m_staticPlacer;
    // The first current placer, then the overlays.
    std::vector<TilePlacer*> m_placers;

private:
    bool m_flooded = false;
};

} // namespace zarrow
