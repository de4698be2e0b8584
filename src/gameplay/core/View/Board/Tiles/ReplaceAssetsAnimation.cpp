/*
 * Swaps a tile's images over several updates, keeping both sets from the first update until the
 * fade ends.
 */
#include "gameplay/core/View/Board/Tiles/ReplaceAssetsAnimation.h"

#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace zarrow {

bool ReplaceAssetsAnimation::update(double dt) {
    if (!m_started) {
        // Renewing waits for the first update so that description changes queued earlier are
        // already in place.
        m_started = true;
        m_assets = m_tile.renewTileAssets();
    }
    m_elapsed += dt;
    // A duration of 0.2 after 0.05 gives p 0.25: new images at 0.25, old at 0.75. A zero duration
    // finishes in one update and avoids the division.
    const double p = m_duration > 0 ? std::min(1.0, m_elapsed / m_duration) : 1.0;
    auto isNew = [&](const auto& image) {
        return std::find(m_assets.newAssets.begin(), m_assets.newAssets.end(), image) != m_assets.newAssets.end();
    };
    if (m_fadeOld)
        for (const auto& old : m_assets.oldAssets)
            if (!isNew(old)) old->setAlpha(1 - p);
    for (const auto& image : m_assets.newAssets) image->setAlpha(p);
    if (p < 1) return true;
    // An image in both lists stays on the tile, so it must not be removed.
    for (const auto& old : m_assets.oldAssets)
        if (!isNew(old)) old->removeFromParent(true);
    return false;
}

} // namespace zarrow
