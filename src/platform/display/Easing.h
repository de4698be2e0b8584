#pragma once

namespace zarrow::platform {

// Easing curves over progress 0..1; each maps 0 to 0 and 1 to 1. The "back" curves overshoot by the usual 1.70158.
struct Easing {
    using Function = double (*)(double);
    static double linear(double t) { return t; }
    static double easeIn(double t) { return t * t * t; }
    static double easeOut(double t) {
        double u = t - 1;
        return u * u * u + 1;
    }
    static double easeInOut(double t) { return t < 0.5 ? easeIn(t * 2) / 2 : easeOut(t * 2 - 1) / 2 + 0.5; }
    static double easeInBack(double t) {
        constexpr double s = 1.70158;
        return t * t * ((s + 1) * t - s);
    }
    static double easeOutBack(double t) {
        constexpr double s = 1.70158;
        double u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
};

} // namespace zarrow::platform
