#include "gameplay/core/View/Board/Tiles/BubbleTilePlacer.h"

#include "gameplay/core/View/Board/Tiles/BubbleTileIdleAnimation.h"

#include "platform/display/DisplayChanges.h"

#include <stdexcept>

namespace zarrow {

BubbleTilePlacer::BubbleTilePlacer(platform::Container* layer, std::vector<std::shared_ptr<platform::Texture>> textures)
    : TilePlacer(layer), m_textures(std::move(textures)) {
    if (m_textures.empty()) throw std::runtime_error("The bubble tile has no texture in its atlas");
}

std::shared_ptr<platform::DisplayObject> BubbleTilePlacer::getTile(const TileVO&) {
    auto bubble = std::make_shared<BubbleTileIdleAnimation>(m_textures.front());
    bubble->setPivotX(m_textures.front()->width() / 2);
    bubble->setPivotY(m_textures.front()->height() / 2);
    m_bubbles.push_back(bubble);
    return bubble;
}

void BubbleTilePlacer::update() {
    // The pulse is an animation on the frame clock, whose frames a level at rest asks for: its steps need no frame
    // right after them.
    const platform::DisplayChanges::Timed timed;
    for (size_t i = 0; i < m_bubbles.size();) {
        std::shared_ptr<BubbleTileIdleAnimation> bubble = m_bubbles[i].lock();
        // A bubble that left its layer (popped, its art renewed) is no longer pulsed.
        if (!bubble || !bubble->parent()) {
            m_bubbles.erase(m_bubbles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        bubble->scaleBubble();
        ++i;
    }
}

} // namespace zarrow
