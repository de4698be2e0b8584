#pragma once

namespace zarrow {

class MathUtil {
public:
    // a + (b - a) * t, with t not limited to 0..1.
    static double lerp_n(double a, double b, double t) { return a + (b - a) * t; }
    // low below the range, high above it, else the value (a NaN value comes back unchanged). When low > high a
    // value above high gives high even though it is above low.
    static double clamp(double value, double low, double high) {
        if (value < low) return low;
        if (value > high) return high;
        return value;
    }
};

} // namespace zarrow
