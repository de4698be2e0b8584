/*
 * Supplies the shading, outlines and painters that the art recipes share. The point functions
 * return plain lists of points, which become path data, and the painters append elements to the
 * Svg they are given. SVG paints elements in the order they are added, so the order of calls
 * decides what covers what. clip runs a recipe's draw function once per frame, each time on a new
 * canvas.
 */
#include "ArtStyle.h"

#include <algorithm>
#include <cmath>

namespace zarrow::content::style {

// The dot product with a direction of length about 1 that points up and left, as y grows downwards
// in SVG. A normal of {0, -1} gives 0.78 and {0, 1} gives -0.78; a normal longer than 1 could
// leave the range that lit expects.
double light(Pt normal) {
    const Pt l{-0.62, -0.78};
    return normal.x * l.x + normal.y * l.y;
}

Rgb lit(Rgb base, double shade) {
    return shade >= 0 ? lighten(base, 0.55 * shade) : darken(base, 0.45 * -shade);
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
double easeIn(double t) { return t * t; }
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
// Without the clamp the sine would turn negative for t just outside 0 .. 1.
double bump(double t) { return std::sin(PI * clamp01(t)); }

std::vector<Pt> regularPolygon(Pt centre, double radius, int32_t sides, double start) {
    std::vector<Pt> p;
    for (int32_t i = 0; i < sides; ++i) {
        const double a = start + 2 * PI * i / sides;
        p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return p;
}

// Tips and notches alternate, so 5 points give 10 vertices 36 degrees apart, the first of them a
// tip at `start`.
std::vector<Pt> starPoints(Pt centre, double outer, double inner, int32_t points, double start) {
    std::vector<Pt> p;
    for (int32_t i = 0; i < 2 * points; ++i) {
        const double a = start + PI * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        p.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return p;
}

std::vector<Pt> scaled(const std::vector<Pt>& points, Pt centre, double k) {
    std::vector<Pt> out;
    for (const Pt& q : points) {
        out.push_back(centre + (q - centre) * k);
    }
    return out;
}

std::vector<Pt> moved(const std::vector<Pt>& points, Pt by) {
    std::vector<Pt> out;
    for (const Pt& q : points) {
        out.push_back(q + by);
    }
    return out;
}

std::string twinklePath(Pt c, double r, double waist) {
    std::vector<Pt> p;
    for (int i = 0; i < 8; ++i) {
        const double a = -PI / 2 + PI * i / 4;
        const double rr = (i % 2 == 0) ? r : r * waist;
        p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return smoothPath(p);
}

// The offset sits in the transform, so `d` can be the very path data of the shape. Call this
// before drawing the shape, or the shadow covers it.
void dropShadow(Svg& svg, const std::string& d, double dx, double dy, double blur, double opacity) {
    const std::string f = svg.blur(blur);
    svg.path(d, css(rgb(0x0c0614)),
             "transform=\"" + translate(dx, dy) + "\" opacity=\"" + num(opacity) + "\" filter=\"" + f + "\"");
}

void shine(Svg& svg, Pt c, double rx, double ry, double degrees, double opacity) {
    const std::string g = svg.radial(c.x, c.y, std::max(rx, ry),
                                     {{0, WHITE, opacity}, {0.55, WHITE, opacity * 0.5}, {1, WHITE, 0}});
    svg.ellipse(c.x, c.y, rx, ry, g,
                "transform=\"rotate(" + num(degrees) + " " + num(c.x) + " " + num(c.y) + ")\"");
}

void facetedJewel(Svg& svg, const std::vector<Pt>& outline, Pt centre, Rgb base, double table, double outlineWidth) {
    // Scaling about a point up and left of the centre moves the table towards the light by (1 -
    // table) of that shift: 0.6 moves it by {-0.6, -0.8}. The order of points is kept, so inner[i]
    // always pairs with outline[i].
    const std::vector<Pt> inner = scaled(outline, centre + Pt{-1.5, -2}, table);
    const size_t n = outline.size();
    // The body under the facets keeps the silhouette solid where facets meet.
    svg.path(polyPath(outline), css(darken(base, 0.2)));
    for (size_t i = 0; i < n; ++i) {
        const Pt a = outline[i];
        const Pt b = outline[(i + 1) % n];
        const Pt mid = lerp(a, b, 0.5);
        Pt normal = mid - centre;
        const double len = std::hypot(normal.x, normal.y);
        // An edge whose middle lies on the centre has no direction; facing it up avoids a division
        // by zero.
        normal = len > 0 ? normal * (1 / len) : Pt{0, -1};
        const Rgb c = lit(base, light(normal) * 0.9);
        // The thin stroke in the facet's own colour covers the seams that antialiasing leaves
        // between neighbours.
        svg.path(polyPath({a, b, inner[(i + 1) % n], inner[i]}), css(c),
                 "stroke=\"" + css(c) + "\" stroke-width=\"0.6\" stroke-linejoin=\"round\"");
    }
    const std::string tableFill =
        svg.linear(centre.x - 20, centre.y - 24, centre.x + 16, centre.y + 22,
                   {{0, lighten(base, 0.45)}, {0.55, lighten(base, 0.12)}, {1, darken(base, 0.05)}});
    svg.path(polyPath(inner), tableFill);
    svg.stroke(polyPath(inner), lighten(base, 0.6), 1.2, "opacity=\"0.7\"");
    svg.stroke(polyPath(outline), OUTLINE, outlineWidth);
}

void glow(Svg& svg, Pt c, double r, Rgb color, double opacity) {
    const std::string g = svg.radial(c.x, c.y, r, {{0, color, opacity}, {0.45, color, opacity * 0.45}, {1, color, 0}});
    svg.circle(c.x, c.y, r, g);
}

std::string translate(double x, double y) { return "translate(" + num(x) + " " + num(y) + ")"; }

std::vector<ArtPiece> clip(const RecipeArgs& a, int32_t defaultFrames, int32_t width, int32_t height,
                           const std::function<void(Svg& svg, double t, int32_t i, int32_t n)>& draw) {
    // A count of 0 or less gives an empty clip. The pieces keep ArtPiece's defaults, so a caller
    // that needs the full canvas clears `trim` afterwards, as lightning does.
    const int32_t n = a.frames(defaultFrames);
    std::vector<ArtPiece> out;
    for (int32_t i = 0; i < n; ++i) {
        Svg svg(width, height);
        draw(svg, (i + 1.0) / n, i, n);
        out.push_back({a.frameName(i), svg.str(), width, height});
    }
    return out;
}

} // namespace zarrow::content::style
