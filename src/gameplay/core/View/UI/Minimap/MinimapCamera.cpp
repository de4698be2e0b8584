/*
 * Draws the outline of the camera's visible area at the scale of the level map. Camera position
 * and stage size are converted from board pixels to map pixels, shifted by the grid's bounds and
 * clipped to the holder. The view must be finished first, since its scale, tile size and picture
 * position all go into the sum. Each draw replaces the previous image and texture.
 */
#include "gameplay/core/View/UI/Minimap/MinimapCamera.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/GameView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"
#include "gameplay/core/View/UI/Minimap/MinimapView.h"

#include <cmath>

namespace zarrow {

MinimapCamera::MinimapCamera(const MinimapGrid& grid, const MinimapView& view) : m_grid(grid), m_view(view) {}

MinimapCamera::~MinimapCamera() { disposeContents(); }

void MinimapCamera::draw() {
    disposeContents();
    GameView* game = GameView::current();
    Camera* camera = game ? game->camera() : nullptr;
    const double ts = MinimapView::TILE_SIZE, s = m_view.scale(), t = Camera::TILE_WIDTH;
    // One board tile of t pixels becomes ts * s map pixels, so k turns board pixels into map
    // pixels.
    const double k = s * ts / t;
    const double cx = (camera ? camera->positionX() : 0) * k, cy = (camera ? camera->positionY() : 0) * k;
    const double stageW = camera ? camera->stageWidth() : 1136.0;
    const double stageH = camera ? camera->stageHeight() : 640.0;
    const double columns = std::ceil(stageW / t), rows = std::ceil(stageH / t);
    // Partly visible tiles count as whole: 10.2 tiles across become 11, and at 16 pixels and scale
    // 1 the half width is 88 and the frame 176 wide.
    const int32_t halfW = static_cast<int32_t>(std::floor(columns / 2 * ts * s));
    const int32_t halfH = static_cast<int32_t>(std::floor(rows / 2 * ts * s));
    m_width = 2 * halfW;
    m_height = 2 * halfH;
    const auto& b = m_grid.bounds();
    int32_t x = static_cast<int32_t>(cx - halfW - b.minX * ts * s);
    int32_t y = static_cast<int32_t>(cy - halfH - b.minY * ts * s);
    const double vx = m_view.display() ? m_view.display()->x() : 0, vy = m_view.display() ? m_view.display()->y() : 0;
    const double roomW = m_view.container().width(), roomH = m_view.container().height();
    // x + vx is the left edge in the holder. With x = -30 and vx = 10 the frame sticks out by 20,
    // so it loses 20 of width and x becomes -10, which is the holder's edge.
    if (x + vx < 0) {
        m_width -= static_cast<int32_t>(-(x + vx));
        x = static_cast<int32_t>(-vx);
    }
    if (y + vy < 0) {
        m_height -= static_cast<int32_t>(-(y + vy));
        y = static_cast<int32_t>(-vy);
    }
    // The right and bottom edges are cut after the left and top ones, because they depend on the
    // corrected x, y and size.
    if (x + vx + m_width > roomW) m_width -= static_cast<int32_t>(x + vx + m_width - roomW);
    if (y + vy + m_height > roomH) m_height -= static_cast<int32_t>(y + vy + m_height - roomH);
    if (m_width < 0) m_width = 0;
    if (m_height < 0) m_height = 0;
    m_x = x;
    m_y = y;
    // The 2-pixel lines start at 4 and enclose exactly m_width by m_height; the 4 clear pixels
    // left outside them give the glow room. The extra 12 also keep the bitmap from being empty
    // when the size was clipped to 0.
    platform::Bitmap bitmap(m_width + 12, m_height + 12, 0);
    constexpr uint32_t line = 0xFFFFF4B7;
    const double w = m_width + 4, h = m_height + 4;
    bitmap.fillRect({4, 4, w, 2}, line);
    bitmap.fillRect({4, 4 + h - 2, w, 2}, line);
    bitmap.fillRect({4, 4, 2, h}, line);
    bitmap.fillRect({4 + w - 2, 4, 2, h}, line);
    m_texture = platform::Texture::fromBitmap(std::move(bitmap));
    m_image = std::make_shared<platform::Image>(m_texture);
    m_image->setFilter(std::make_shared<platform::GlowFilter>(0xFCEB7C, 1, 2, 1));
    m_image->setPosition(m_x, m_y);
}

void MinimapCamera::disposeContents() {
    if (m_image) {
        m_image->removeFromParent();
        m_image->dispose();
        m_image.reset();
    }
    if (m_texture) {
        m_texture->dispose();
        m_texture.reset();
    }
}

} // namespace zarrow
