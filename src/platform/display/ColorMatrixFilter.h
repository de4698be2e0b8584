#pragma once

#include "platform/display/FragmentFilter.h"

#include <array>

namespace zarrow::platform {

// A 4 x 5 colour matrix on straight colours: each of r, g, b, a (0..255) becomes the dot product of its row with
// (r, g, b, a) plus the row's fifth entry, an offset in 0..255.
class ColorMatrixFilter : public FragmentFilter {
public:
    using Values = std::array<double, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Values& matrix) : m_matrix(matrix) {}

    const Values& matrix() const { return m_matrix; }
    void setMatrix(const Values& matrix);
    void reset();
    // Applies `other` after the current matrix.
    void concat(const Values& other);
    // Negative colours (alpha kept).
    void invert();
    // -1 gives grey, 0 changes nothing, positive values strengthen colours.
    void adjustSaturation(double saturation);

    void apply(Bitmap& picture, double scale) const override;

private:
    Values m_matrix;
};

} // namespace zarrow::platform
