/*
 * Builds the map picture from a grid of tiles and moves and scales it as one piece. The
 * constructor decodes the tiles together, places them row by row in a container and ends with
 * fit(0), which sets the zoomed-out position and scale. fit and zoomIn read the map's helper and
 * do nothing without one; both drop running tweens before they place or animate the container, so
 * that two movements don't compete for it.
 */
#include "ui/Map/BaseLayer.h"

#include "platform/display/Image.h"
#include "platform/display/ParallelDecode.h"
#include "platform/display/PngCodec.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapContent.h"
#include "ui/Map/MapContentError.h"

#include <exception>
#include <string>
#include <vector>

namespace zarrow {

BaseLayer::BaseLayer(Map* map) : Layer(NAME, map), m_container(std::make_shared<platform::Container>()) {
    addChild(m_container);
    // The tiles decode side by side; a fault is the first broken tile's, as when they decoded one by one.
    std::vector<std::string> files;
    std::vector<platform::ParallelDecode::Job> jobs;
    for (int32_t r = 0; r < Map::ROWS; ++r) {
        for (int32_t c = 0; c < Map::COLUMNS; ++c) {
            const std::string digits = std::to_string(r) + std::to_string(c);
            files.push_back("worldTile" + digits + ".atf");
            // Each job holds a pointer to the tile's bytes, not a copy, so those must stay in
            // place until decodeAll returns. Row 1, column 2 gives worldTile12.atf.
            jobs.push_back({&MapContent::bytes("worldMapTile" + digits, files.back()), files.back()});
        }
    }
    auto decoded = platform::ParallelDecode::decodeAll(
        jobs, [](const std::vector<uint8_t>& bytes, const std::string& source) { return platform::PngCodec::decode(bytes, source); });
    for (size_t i = 0; i < decoded.size(); ++i) {
        const std::string& file = files[i];
        if (decoded[i].fault) {
            try {
                std::rethrow_exception(decoded[i].fault);
            } catch (const std::exception& e) {
                throw MapContentError(file + ": not a picture (" + e.what() + ")");
            }
        }
        auto texture = platform::Texture::fromBitmap(std::move(decoded[i].picture));
        auto image = std::make_shared<platform::Image>(texture);
        // Jobs were queued row by row, so the place follows from the index: with three columns, i
        // = 5 is row 1, column 2, at x 2048 and y 1024.
        const int32_t r = static_cast<int32_t>(i) / Map::COLUMNS, c = static_cast<int32_t>(i) % Map::COLUMNS;
        image->setPosition(c * TILE_SIZE, r * TILE_SIZE);
        // One pixel more each way, so neighbouring tiles overlap and no seam shows when scaled.
        image->setWidth(texture->width() + 1);
        image->setHeight(texture->height() + 1);
        m_container->addChild(image);
        m_tiles.push_back(image);
        m_textures.push_back(texture);
    }
    fit(0);
}

void BaseLayer::fit(double time) {
    const MapHelper* helper = m_map->helper();
    if (!helper) return;
    platform::Scheduler::i().removeTweens(m_container.get());
    const double sx = 1 / helper->platformScaleX(), sy = 1 / helper->platformScaleY();
    if (time <= 0) {
        m_container->setPosition(helper->offsetX(), helper->offsetY());
        m_container->setScaleX(sx);
        m_container->setScaleY(sy);
        return;
    }
    platform::Scheduler::i()
        .tween(m_container, time)
        ->moveTo(helper->offsetX(), helper->offsetY())
        .animate(platform::TweenProperty::ScaleX, sx)
        .animate(platform::TweenProperty::ScaleY, sy);
}

void BaseLayer::drag(const platform::Point& position) { m_container->setPosition(position.x, position.y); }

// Brings the point (x, y) to the middle of the stage at scale 1. With a platform scale of 2 and a
// stage 800 wide, x = 500 moves the container to -1000 + 400 = -600.
void BaseLayer::zoomIn(int32_t x, int32_t y) {
    const MapHelper* helper = m_map->helper();
    if (!helper) return;
    platform::Scheduler::i().removeTweens(m_container.get());
    platform::Scheduler::i()
        .tween(m_container, Map::ZOOM_TIME)
        ->moveTo(-x * helper->platformScaleX() + helper->stageWidth() / 2,
                 -y * helper->platformScaleY() + helper->stageHeight() / 2)
        .scaleTo(1);
}

void BaseLayer::zoomOut() { fit(Map::ZOOM_TIME); }

double BaseLayer::positionX() const { return m_container->x(); }
double BaseLayer::positionY() const { return m_container->y(); }

void BaseLayer::disposeTextures() {
    platform::Scheduler::i().removeTweens(m_container.get());
    // Images leave before the textures are disposed, so no tile on display refers to a disposed
    // texture. The empty container stays and can still be moved.
    for (auto& image : m_tiles) image->removeFromParent(true);
    m_tiles.clear();
    for (auto& texture : m_textures) texture->dispose();
    m_textures.clear();
}

} // namespace zarrow
