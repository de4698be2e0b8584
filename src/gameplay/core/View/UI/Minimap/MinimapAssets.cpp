/*
 * Fetches the cell pictures from the gameplay atlas once and maps tile states to them, so the view
 * draws the same few images over and over.
 */
#include "gameplay/core/View/UI/Minimap/MinimapAssets.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "gameplay/core/View/UI/Minimap/MinimapTileState.h"

#include <stdexcept>
#include <string>

namespace zarrow {

MinimapAssets::MinimapAssets() {
    auto atlas = Assets::getAtlas(Atlas::GAMEPLAY);
    // A missing atlas or texture gives a null image instead of an exception; the view then leaves
    // those cells out.
    auto image = [&](const char* name) -> std::shared_ptr<platform::Image> {
        auto texture = atlas ? atlas->getTexture(name) : nullptr;
        return texture ? std::make_shared<platform::Image>(texture) : nullptr;
    };
    m_ground = image("BackgroundTile");
    m_magic = image("GreenEffectTile");
    m_goal = image("goal");
}

std::shared_ptr<platform::Image> MinimapAssets::getTile(int32_t state) const {
    switch (state) {
    case MinimapTileState::GROUND: return m_ground;
    case MinimapTileState::MAGIC: return m_magic;
    // Prize and potion share one image, so a caller must set position and scale anew before each
    // draw.
    case MinimapTileState::GOAL:
    case MinimapTileState::POTION: return m_goal;
    default: throw std::invalid_argument("MinimapAssets:: Unexpected tile state: " + std::to_string(state));
    }
}

} // namespace zarrow
