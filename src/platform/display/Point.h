/*
 * A pair of doubles with value arithmetic, starting at (0, 0).
 */
#pragma once

#include <cmath>

namespace zarrow::platform {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    double length() const { return std::hypot(x, y); }
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    // Compares exactly, with no tolerance; a NaN coordinate makes a point unequal even to itself.
    bool operator==(const Point&) const = default;
};

} // namespace zarrow::platform
