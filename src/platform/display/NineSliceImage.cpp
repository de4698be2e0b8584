/*
 * Draws a texture as up to nine quads whose corners keep their size while the rest stretches. The
 * size is stored in object units, apart from the scale; at render time bands cuts each axis into
 * three source and three target spans, and the two sets are combined row by column.
 */
#include "platform/display/NineSliceImage.h"

#include "platform/display/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zarrow::platform {

namespace {
// Source edges (texture pixels) and target edges (object units) of the three bands along one axis.
void bands(double size, double gridStart, double gridSize, double target, double src[4], double dst[4]) {
    // The grid is cut to the texture, so the edges never run backwards. For size 30, a grid from
    // 10 to 20 and target 100, the source edges are 0, 10, 20, 30 and the target edges 0, 10, 90,
    // 100.
    double a = std::clamp(gridStart, 0.0, size), b = std::clamp(gridStart + gridSize, a, size);
    src[0] = 0;
    src[1] = a;
    src[2] = b;
    src[3] = size;
    double lead = a, trail = size - b;
    if (target >= lead + trail) {
        dst[1] = lead;
        dst[2] = target - trail;
    } else {
        // Too small for both outer bands: the middle vanishes and they share the target in
        // proportion. With bands of 10 and 10 and target 10, f is 0.5 and the edges are 0, 5, 5,
        // 10.
        double f = lead + trail > 0 ? target / (lead + trail) : 0;
        dst[1] = dst[2] = lead * f;
    }
    dst[0] = 0;
    dst[3] = std::max(target, 0.0);
}
} // namespace

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : m_texture(std::move(texture)), m_grid(grid) {
    if (!m_texture) throw std::invalid_argument("a nine-slice image needs a texture");
    m_width = m_texture->nativeWidth();
    m_height = m_texture->nativeHeight();
}

void NineSliceImage::setWidth(double w) {
    // The scale is divided out because it is applied again on drawing: a width of 200 at scale 2
    // is stored as 100. At scale 0 the value is stored as given.
    double s = std::fabs(scaleX());
    m_width = s > 0 ? w / s : w;
    changed();
}

void NineSliceImage::setHeight(double h) {
    double s = std::fabs(scaleY());
    m_height = s > 0 ? h / s : h;
    changed();
}

void NineSliceImage::render(RenderContext& context) const {
    double tw = m_texture->nativeWidth(), th = m_texture->nativeHeight();
    if (tw <= 0 || th <= 0) return;
    double sx[4], dx[4], sy[4], dy[4];
    bands(tw, m_grid.x, m_grid.width, m_width, sx, dx);
    bands(th, m_grid.y, m_grid.height, m_height, sy, dy);
    for (int row = 0; row < 3; ++row) {
        // A band with no extent in the source or the target is skipped, such as the top row when
        // the grid starts at 0.
        if (sy[row + 1] <= sy[row] || dy[row + 1] <= dy[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (sx[col + 1] <= sx[col] || dx[col + 1] <= dx[col]) continue;
            Point pos[4] = {{dx[col], dy[row]}, {dx[col + 1], dy[row]}, {dx[col], dy[row + 1]}, {dx[col + 1], dy[row + 1]}};
            double u0 = sx[col] / tw, u1 = sx[col + 1] / tw, v0 = sy[row] / th, v1 = sy[row + 1] / th;
            Point uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
            context.drawTexturedQuad(*m_texture, pos, uv, m_color, m_smoothing);
        }
    }
}

} // namespace zarrow::platform
