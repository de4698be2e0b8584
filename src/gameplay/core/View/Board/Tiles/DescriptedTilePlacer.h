#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class TextureAtlas;
class XmlDocument;
} // namespace zarrow::platform

namespace zarrow {

// The autotile placer: a table of 256 prototypes, one per neighbour mask, built once from a descriptor document;
// each cell gets a copy of the entry its eight neighbours select.
class DescriptedTilePlacer : public TilePlacer {
public:
    // A neighbour counts when its state is in `equal`, or else when some name of `different` differs from it.
    // Throws std::runtime_error for a row id outside 0 to 255 or a texture missing from the atlas.
    DescriptedTilePlacer(platform::Container* layer, const platform::TextureAtlas& atlas,
                         const platform::XmlDocument& document, std::vector<std::string> equal,
                         std::vector<std::string> different);

    // The neighbour mask of the cell (NW 1 ... SE 128), neighbours read from their tile views first, else the
    // board model.
    uint32_t maskOf(int32_t x, int32_t y) const;
    // The prototype at a mask (null for an empty entry).
    const std::shared_ptr<platform::DisplayObject>& prototype(uint32_t mask) const { return m_tiles[mask & 255]; }

protected:
    std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile) override;

private:
    bool counts(const std::string& state) const;

    std::array<std::shared_ptr<platform::DisplayObject>, 256> m_tiles;
    std::vector<std::string> m_surroundingTileTypeEqual;
    std::vector<std::string> m_surroundingTileTypeDifferent;
};

} // namespace zarrow
