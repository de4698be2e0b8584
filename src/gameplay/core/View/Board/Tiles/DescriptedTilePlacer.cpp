/*
 * Turns a descriptor document into border art chosen by a cell's surroundings. The constructor
 * fills a table indexed by neighbour mask; getTile computes a cell's mask with maskOf, which asks
 * counts about each neighbour, and returns a copy of the entry found there. The table is not
 * changed after construction, so what a cell gets depends on the neighbours' states at the moment
 * of the call.
 */
#include "gameplay/core/View/Board/Tiles/DescriptedTilePlacer.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/TileTransformData.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/util/TileVO.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zarrow {

namespace {

// Blank or all-whitespace text gives an empty string, which the constructor reads as an unused
// slot; " A \n" gives "A".
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::shared_ptr<platform::Image> slotImage(const platform::TextureAtlas& atlas, const std::string& texture, double sx,
                                           double sy, int32_t degrees) {
    std::shared_ptr<platform::Texture> t = atlas.getTexture(texture);
    if (!t) throw std::runtime_error("The border texture " + texture + " is missing from its atlas");
    auto image = std::make_shared<platform::Image>(t);
    // Quarter turns and mirrors of whole pixels: nearest sampling shows the same.
    image->setSmoothing(false);
    // The pivot is the centre, so a turn or a mirror (negative scale) leaves the image over the
    // same spot. The rotation is set in radians: 90 degrees becomes π/2.
    image->setPivotX(t->width() / 2);
    image->setPivotY(t->height() / 2);
    image->setScaleX(sx);
    image->setScaleY(sy);
    image->setRotation(std::numbers::pi * degrees / 180);
    return image;
}

// Rebuilds a prototype for one cell, because a display object has one parent and the table's entry
// must stay reusable. Containers are copied child by child through recursion. Only texture,
// smoothing, pivot, scale and rotation are carried over, so a property newly set on prototypes,
// such as a position, must be added here too.
std::shared_ptr<platform::DisplayObject> copyOf(const platform::DisplayObject& prototype) {
    std::shared_ptr<platform::DisplayObject> out;
    if (auto* image = dynamic_cast<const platform::Image*>(&prototype)) {
        auto copy = std::make_shared<platform::Image>(image->texture());
        copy->setSmoothing(image->smoothing());
        out = copy;
    } else if (auto* container = dynamic_cast<const platform::Container*>(&prototype)) {
        auto copy = std::make_shared<platform::Container>();
        for (const auto& child : container->children()) copy->addChild(copyOf(*child));
        out = copy;
    } else {
        throw std::logic_error("An autotile entry is an image or a container of images");
    }
    out->setPivotX(prototype.pivotX());
    out->setPivotY(prototype.pivotY());
    out->setScaleX(prototype.scaleX());
    out->setScaleY(prototype.scaleY());
    out->setRotation(prototype.rotation());
    return out;
}

} // namespace

DescriptedTilePlacer::DescriptedTilePlacer(platform::Container* layer, const platform::TextureAtlas& atlas,
                                           const platform::XmlDocument& document, std::vector<std::string> equal,
                                           std::vector<std::string> different)
    : TilePlacer(layer), m_surroundingTileTypeEqual(std::move(equal)),
      m_surroundingTileTypeDifferent(std::move(different)) {
    const platform::XmlElement tiles = document.root().child("tiles");
    for (const platform::XmlElement& row : tiles.children()) {
        const TileTransformData d = TileTransformData::read(row);
        // The id is an index into the 256 entries, so it is checked before anything is stored.
        if (d.id < 0 || d.id > 255) throw std::runtime_error("An autotile row has the id " + std::to_string(d.id));
        const std::string first = trimmed(d.assignedTile_1);
        const std::string second = trimmed(d.assignedTile_2);
        std::shared_ptr<platform::Image> a, b;
        if (!first.empty()) a = slotImage(atlas, first, d.scaleXS_1, d.scaleYS_1, d.rotationS_1);
        if (!second.empty()) b = slotImage(atlas, second, d.scaleXS_2, d.scaleYS_2, d.rotationS_2);
        // With two slots filled, the second is added last and so draws over the first. A later row
        // with the same id replaces the earlier one, and a row with both slots blank clears the
        // entry; ids without a row stay null.
        if (a && b) {
            auto both = std::make_shared<platform::Container>();
            both->addChild(a);
            both->addChild(b);
            m_tiles[d.id] = both;
        } else if (a) {
            m_tiles[d.id] = a;
        } else if (b) {
            m_tiles[d.id] = b;
        } else {
            m_tiles[d.id].reset();
        }
    }
}

bool DescriptedTilePlacer::counts(const std::string& state) const {
    if (std::find(m_surroundingTileTypeEqual.begin(), m_surroundingTileTypeEqual.end(), state) !=
        m_surroundingTileTypeEqual.end())
        return true;
    // An empty list adds nothing here; a list of one name accepts every state but that name.
    return std::any_of(m_surroundingTileTypeDifferent.begin(), m_surroundingTileTypeDifferent.end(),
                       [&](const std::string& name) { return name != state; });
}

// Walks the neighbours row by row from the upper left, giving 1, 2, 4 above, 8 and 16 to the left
// and right, and 32, 64, 128 below. Counting neighbours above and to the right alone give 2 + 16 =
// 18.
uint32_t DescriptedTilePlacer::maskOf(int32_t x, int32_t y) const {
    BoardTilesManager* views = BoardTilesManager::current();
    GameBoard* board = GameBoard::currentOrNull();
    uint32_t mask = 0, bit = 1;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            // Skipping the centre must not shift the bit, or the eight neighbours would no longer
            // fit the values 1 to 128.
            if (dx == 0 && dy == 0) continue;
            const TileVO* vo = nullptr;
            if (VisualBoardTile* view = views ? views->getTileByPosition(x + dx, y + dy) : nullptr)
                vo = &view->tileVO();
            else if (board)
                vo = board->getTileVO(x + dx, y + dy);
            // A neighbour found in neither the views nor the model leaves its bit at 0.
            if (vo && counts(vo->state())) mask |= bit;
            bit <<= 1;
        }
    return mask;
}

std::shared_ptr<platform::DisplayObject> DescriptedTilePlacer::getTile(const TileVO& tile) {
    // Eight bits give at most 255, so the index stays inside the table. A null entry means the
    // cell gets no border.
    const auto& entry = m_tiles[maskOf(tile.xPosition(), tile.yPosition())];
    return entry ? copyOf(*entry) : nullptr;
}

} // namespace zarrow
