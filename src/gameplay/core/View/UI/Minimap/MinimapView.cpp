/*
 * Paints the grid into a single render texture and scales the resulting image to the holder. Tile
 * size is chosen first, then cells are drawn, then the prize and potion markers over them, and
 * last the fitting scale is found. The chosen tile size is static and is read again by the camera
 * frame, so the two agree only for the view built last. With inverted bounds nothing is made and
 * display() stays null.
 */
#include "gameplay/core/View/UI/Minimap/MinimapView.h"

#include "platform/display/Container.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "gameplay/core/View/UI/Minimap/MinimapAssets.h"
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"
#include "gameplay/core/View/UI/Minimap/MinimapTileState.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zarrow {

double MinimapView::fit(double size, double room, bool smallTiles) {
    // For size 1000 and room 300 the step goes down to 0.25, as 0.375 would still need 375. It
    // stops at 0.125 even if that is too large: with room 100 the result takes 125.
    double step = smallTiles ? 2 : 1;
    while (size * step > room && step > 0.125) step -= 0.125;
    return step;
}

MinimapView::MinimapView(platform::Container& container, const MinimapGrid& grid, const MinimapAssets& assets)
    : m_container(container) {
    // The static keeps the value of the previous map, which may have been 8, so it is set back
    // first.
    TILE_SIZE = 16;
    const auto& b = grid.bounds();
    if (b.maxX < b.minX || b.maxY < b.minY) return;
    m_rows = b.maxY - b.minY + 1;
    m_columns = b.maxX - b.minX + 1;
    int32_t ts = TILE_SIZE;
    m_width = m_columns * ts + 2 * ts;
    m_height = m_rows * ts + 2 * ts;
    // 62 columns and the two margin tiles make exactly 1024 and keep 16 pixels; 63 make 1040, so
    // both axes change to 8 and the width becomes 520.
    if (m_width > MAX_SIDE || m_height > MAX_SIDE) {
        ts = TILE_SIZE = 8;
        m_width = m_columns * ts + 2 * ts;
        m_height = m_rows * ts + 2 * ts;
    }
    m_textureWidth = m_width;
    m_textureHeight = m_height;
    const double scaleOf = ts == 8 ? 0.5 : 1;
    m_texture = platform::RenderTexture::create(m_width, m_height, false);
    m_texture->drawBundled([&] {
        auto put = [&](const std::shared_ptr<platform::Image>& image, double x, double y) {
            if (!image) return;
            image->setScale(scaleOf);
            image->setPosition(x, y);
            m_texture->draw(*image);
        };
        for (int32_t r = 0; r < m_rows; ++r)
            for (int32_t c = 0; c < m_columns; ++c) {
                const int32_t state = grid.cell(r + b.minY, c + b.minX);
                // getTile() throws for background, so it must be skipped here. Potion cells are
                // left out because one marker per block is drawn below.
                if (state == MinimapTileState::BACKGROUND || state == MinimapTileState::POTION) continue;
                put(assets.getTile(state), c * ts + ts, r * ts + ts);
            }
        auto goal = assets.getTile(MinimapTileState::GOAL);
        // A board without a prize has no goal marker.
        if (grid.goal().x != INT32_MAX && grid.goal().y != INT32_MAX)
            put(goal, static_cast<double>(grid.goal().x - b.minX) * ts + ts, static_cast<double>(grid.goal().y - b.minY) * ts + ts);
        for (const auto& p : grid.potions()) {
            // The marker is centred on the middle of the 2 x 2 block. Three tiles from the left
            // bound, with 16-pixel tiles and a marker 40 wide, x is 48 + 16 - 20 + 16 = 60, so its
            // centre is at 80, one tile past the block's corner at 64.
            const double w = goal ? goal->width() : 0, h = goal ? goal->height() : 0;
            put(goal, (p.x - b.minX) * ts + ts - w / 2 + ts, (p.y - b.minY) * ts + ts - h / 2 + ts);
        }
    });
    m_image = std::make_shared<platform::Image>(m_texture);
    m_image->setFilter(std::make_shared<platform::GlowFilter>(0x202020, 1, 2, 1));
    const bool small = ts == 8;
    // The tighter axis decides for both, which keeps the proportions.
    m_scale = std::min(fit(m_width, container.width(), small), fit(m_height, container.height(), small));
    m_image->setScale(m_scale);
    // From here on width and height are the fitted size, which Minimap uses for centring; the
    // texture size is kept separately.
    m_width = static_cast<int32_t>(m_width * m_scale);
    m_height = static_cast<int32_t>(m_height * m_scale);
}

MinimapView::~MinimapView() {
    if (m_image) {
        m_image->removeFromParent();
        m_image->dispose();
    }
    if (m_texture) m_texture->dispose();
}

} // namespace zarrow
