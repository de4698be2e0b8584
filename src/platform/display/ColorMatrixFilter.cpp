/*
 * Recolours pixels through a 4 x 5 matrix kept row by row; every change to it after construction
 * goes through setMatrix, so DisplayChanges is marked each time, and apply reads the result when a
 * picture is filtered.
 */
#include "platform/display/ColorMatrixFilter.h"

#include "platform/display/DisplayChanges.h"

#include <algorithm>
#include <cmath>

namespace zarrow::platform {

namespace {
const ColorMatrixFilter::Values IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
} // namespace

ColorMatrixFilter::ColorMatrixFilter() : m_matrix(IDENTITY) {}

void ColorMatrixFilter::setMatrix(const Values& matrix) {
    m_matrix = matrix;
    DisplayChanges::mark();
}

void ColorMatrixFilter::reset() { setMatrix(IDENTITY); }

void ColorMatrixFilter::concat(const Values& o) {
    // A separate result is needed because each entry reads a whole column of the old matrix.
    Values r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double v = 0;
            for (int k = 0; k < 4; ++k) v += o[row * 5 + k] * m_matrix[k * 5 + col];
            // Only the offset column adds the new row's own offset: inverting twice gives -1 * 255
            // + 255 = 0.
            r[row * 5 + col] = v + (col == 4 ? o[row * 5 + 4] : 0);
        }
    }
    setMatrix(r);
}

void ColorMatrixFilter::invert() { concat({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0}); }

void ColorMatrixFilter::adjustSaturation(double saturation) {
    // Each row's colour weights sum to is + s = 1, so greys keep their value; at -1 all three rows
    // become 0.299, 0.587, 0.114.
    double s = saturation + 1, is = 1 - s;
    const double lr = 0.299, lg = 0.587, lb = 0.114;
    concat({is * lr + s, is * lg, is * lb, 0, 0, is * lr, is * lg + s, is * lb, 0, 0, is * lr, is * lg, is * lb + s, 0, 0,
            0, 0, 0, 1, 0});
}

void ColorMatrixFilter::apply(Bitmap& picture, double) const {
    const Values& m = m_matrix;
    uint32_t* p = picture.data();
    const size_t n = size_t(picture.width()) * picture.height();
    for (size_t i = 0; i < n; ++i) {
        // Offsets and the alpha row are defined on straight colours, so premultiplication is
        // undone first.
        uint32_t argb = Bitmap::unpremultiply(p[i]);
        double a = argb >> 24, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
        auto row = [&](int k) {
            double v = m[k] * r + m[k + 1] * g + m[k + 2] * b + m[k + 3] * a + m[k + 4];
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
        };
        uint32_t nr = row(0), ng = row(5), nb = row(10), na = row(15);
        p[i] = Bitmap::premultiply(na << 24 | nr << 16 | ng << 8 | nb);
    }
}

} // namespace zarrow::platform
