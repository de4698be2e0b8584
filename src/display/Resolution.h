#pragma once

#include <string>

namespace zarrow {

// A design size in points.
class Resolution {
public:
    double width;
    double height;

    explicit Resolution(double w = 0, double h = 0) : width(w), height(h) {}

    static const Resolution IPHONE4_LOW_PORTRAIT;
    static const Resolution IPHONE4_LOW_LANDSCAPE;
    static const Resolution IPHONE4_RETINA_PORTRAIT;
    static const Resolution IPHONE4_RETINA_LANDSCAPE;
    static const Resolution IPAD_LOW_PORTRAIT;
    static const Resolution IPAD_LOW_LANDSCAPE;
    static const Resolution IPAD_RETINA_PORTRAIT;
    static const Resolution IPAD_RETINA_LANDSCAPE;
    static const Resolution IPHONE5_RETINA_PORTRAIT;
    static const Resolution IPHONE5_RETINA_LANDSCAPE;
    static const Resolution WEB_FACEBOOK;

    // The design resolution of this build: one of the shared constants, or null for a platform without one.
    static const Resolution* getResolution();
    // The table behind getResolution, by build platform and device.
    static const Resolution* forPlatform(const std::string& platform, bool wideScreen, bool iphone5, bool ipad);
    // The design size, swapped when not landscape. Width and height 0 when the build has no design resolution.
    static Resolution getResolutionOrientation(bool landscape);
    // This size, swapped when not landscape.
    Resolution getOrientation(bool landscape) const;

    bool operator==(const Resolution&) const = default;
};

} // namespace zarrow
