#pragma once

#include "platform/display/FragmentFilter.h"

#include <cstdint>

namespace zarrow::platform {

// A soft halo of one colour around the object's shape, drawn under it. `blur` is the halo's spread in object
// units (the standard deviation of its Gaussian); `alpha` and `strength` scale its opacity.
class GlowFilter : public FragmentFilter {
public:
    explicit GlowFilter(uint32_t rgb = 0xffff00, double alpha = 1.0, double blur = 1.0, double strength = 1.0,
                        double resolution = 1.0);

    uint32_t color() const { return m_color; }
    double alpha() const { return m_alpha; }
    double blur() const { return m_blur; }
    double strength() const { return m_strength; }
    double resolution() const { return m_resolution; }

    double padding(double scale) const override;
    void apply(Bitmap& picture, double scale) const override;

private:
    uint32_t m_color;
    double m_alpha;
    double m_blur;
    double m_strength;
    double m_resolution;
};

} // namespace zarrow::platform
