/*
 * Plain value geometry in doubles: a corner plus a size, with the far edges computed on demand.
 * Combining two rectangles goes through edges and turns back into a size at the end. Emptiness
 * steers the results: union skips empty inputs, and intersection gives the default rectangle when
 * nothing overlaps.
 */
#pragma once

#include "platform/display/Point.h"

#include <algorithm>
#include <iterator>

namespace zarrow::platform {

// An axis-aligned rectangle; the right and bottom edges count as inside for contains().
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Does not ask isEmpty(), so a zero-sized rectangle still contains its own corner.
    bool contains(double px, double py) const { return px >= x && py >= y && px <= right() && py <= bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Touching edges count as no overlap: spans 0 to 10 and 10 to 20 give the empty rectangle
        // at the origin.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding the points (empty at the origin for none).
    template <typename Points>
    static Rectangle bounding(const Points& points) {
        auto it = std::begin(points), end = std::end(points);
        if (it == end) return {};
        // Starting from the first point keeps the origin out of the result; a single point gives a
        // zero-sized rectangle at that point.
        double l = it->x, t = it->y, r = l, b = t;
        for (; it != end; ++it) {
            l = std::min(l, it->x);
            t = std::min(t, it->y);
            r = std::max(r, it->x);
            b = std::max(b, it->y);
        }
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

} // namespace zarrow::platform
