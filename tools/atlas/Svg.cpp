/*
 * Builds SVG text from colours, points and shapes. The path helpers turn point lists into path
 * data, which the drawing calls append to the body in painting order, later elements on top.
 * Gradients and blurs go to a separate definitions string and hand back a url(#id) reference,
 * which the caller puts into a fill or an attribute of the same document. str joins both strings
 * and changes nothing, so it can be called at any stage where the opened groups are closed.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zarrow::content {

Rgb rgb(uint32_t hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// t is not clamped, so values outside 0..1 run past the two colours; css brings channels back into
// range when they are written.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

std::string css(Rgb c) {
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    // Seven characters and the terminating zero fill the buffer exactly; the clamp in channel
    // keeps each channel at two digits. A channel of 0.5 rounds to 128 and prints as 80.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }

Pt rotate(Pt p, Pt centre, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const Pt d = p - centre;
    // With y pointing down, as in SVG, a positive angle turns clockwise on screen: (1, 0) about
    // the origin by a quarter turn gives (0, 1).
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

std::string num(double v) {
    // Values that would print as 0.00 or -0.00 leave early, so no "-0" gets into the document.
    if (std::fabs(v) < 0.005) {
        return "0";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The two decimals are always printed, so stripping stops at the point and whole-number zeros
    // survive: 100.00 becomes "100." and then "100", while 1.50 becomes "1.5".
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

std::string polyPath(const std::vector<Pt>& points, bool closed) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i) {
        d += (i == 0 ? "M" : " L") + num(points[i].x) + " " + num(points[i].y);
    }
    // An empty list gives an empty string, not a lone Z without a starting point.
    if (closed && !points.empty()) {
        d += " Z";
    }
    return d;
}

std::string smoothPath(const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) {
        return polyPath(p);
    }
    std::string d = "M" + num(p[0].x) + " " + num(p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero; for i = 0
        // it picks the last point.
        const Pt p0 = p[(i + n - 1) % n];
        const Pt p1 = p[i];
        const Pt p2 = p[(i + 1) % n];
        const Pt p3 = p[(i + 2) % n];
        // The tangent at a point is half the step between its two neighbours, and a Bezier handle
        // is a third of the tangent, hence 1/6. The handles on both sides of a point use the same
        // difference, so the curve passes through without a kink.
        const Pt c1 = p1 + (p2 - p0) * (1.0 / 6);
        const Pt c2 = p2 - (p3 - p1) * (1.0 / 6);
        d += " C" + num(c1.x) + " " + num(c1.y) + " " + num(c2.x) + " " + num(c2.y) + " " + num(p2.x) + " " +
             num(p2.y);
    }
    return d + " Z";
}

std::string roundedPath(const std::vector<Pt>& p, double radius) {
    const size_t n = p.size();
    std::string d;
    for (size_t i = 0; i < n; ++i) {
        const Pt prev = p[(i + n - 1) % n];
        const Pt cur = p[i];
        const Pt next = p[(i + 1) % n];
        const double lenIn = std::hypot(cur.x - prev.x, cur.y - prev.y);
        const double lenOut = std::hypot(next.x - cur.x, next.y - cur.y);
        // Half of each side is the most a corner may take, so neighbouring corners can meet but
        // not overlap: radius 10 on a 12-long side is cut to 6.
        const double r = std::min({radius, lenIn / 2, lenOut / 2});
        const Pt a = lerp(cur, prev, r / lenIn);
        const Pt b = lerp(cur, next, r / lenOut);
        d += (i == 0 ? "M" : " L") + num(a.x) + " " + num(a.y);
        d += " Q" + num(cur.x) + " " + num(cur.y) + " " + num(b.x) + " " + num(b.y);
    }
    return d + " Z";
}

Svg::Svg(double width, double height) : m_width(width), m_height(height) {}

// One counter serves all kinds, so ids differ by number as well as by prefix: l1, r2, f3.
std::string Svg::nextId(const char* kind) { return std::string(kind) + std::to_string(++m_ids); }

namespace {

std::string stopsXml(const std::vector<Stop>& stops) {
    std::string s;
    for (const Stop& st : stops) {
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + css(st.color) + "\"";
        if (st.opacity < 1) {
            s += " stop-opacity=\"" + num(st.opacity) + "\"";
        }
        s += "/>";
    }
    return s;
}

} // namespace

std::string Svg::linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
    const std::string id = nextId("l");
    // userSpaceOnUse puts the end points in the coordinates of the shapes, not in fractions of
    // each shape's box, so one gradient can run across several shapes.
    m_defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) + "\" y1=\"" +
              num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" + stopsXml(stops) + "</linearGradient>";
    return "url(#" + id + ")";
}

std::string Svg::radial(double cx, double cy, double r, const std::vector<Stop>& stops, double fx, double fy) {
    const std::string id = nextId("r");
    m_defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" +
              num(cy) + "\" r=\"" + num(r) + "\" fx=\"" + num(fx) + "\" fy=\"" + num(fy) + "\">" + stopsXml(stops) +
              "</radialGradient>";
    return "url(#" + id + ")";
}

std::string Svg::blur(double deviation) {
    const std::string id = nextId("f");
    // The filter region reaches half the shape's box beyond each side, 50 units for a 100-wide
    // shape; blur that spreads further is cut off.
    m_defs += "<filter id=\"" + id +
              "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\"" +
              num(deviation) + "\"/></filter>";
    return "url(#" + id + ")";
}

void Svg::path(const std::string& d, const std::string& fill, const std::string& extra) {
    // d, fill and extra go in unescaped, so extra has to be complete attributes, such as
    // stroke="#000000".
    m_body += "<path d=\"" + d + "\" fill=\"" + fill + "\" " + extra + "/>";
}

void Svg::stroke(const std::string& d, Rgb color, double width, const std::string& extra) {
    m_body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + css(color) + "\" stroke-width=\"" + num(width) +
              "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" " + extra + "/>";
}

void Svg::circle(double cx, double cy, double r, const std::string& fill, const std::string& extra) {
    m_body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\" " +
              extra + "/>";
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const std::string& extra) {
    m_body += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
              "\" fill=\"" + fill + "\" " + extra + "/>";
}

void Svg::rect(double x, double y, double w, double h, double radius, const std::string& fill,
               const std::string& extra) {
    m_body += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
              "\" rx=\"" + num(radius) + "\" fill=\"" + fill + "\" " + extra + "/>";
}

void Svg::raw(const std::string& element) { m_body += element; }

// The group's attributes apply to what is added until the matching close; each open needs one, or
// the XML is malformed.
void Svg::open(const std::string& groupAttributes) { m_body += "<g " + groupAttributes + ">"; }

void Svg::close() { m_body += "</g>"; }

std::string Svg::str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(m_width) + "\" height=\"" + num(m_height) +
           "\" viewBox=\"0 0 " + num(m_width) + " " + num(m_height) + "\"><defs>" + m_defs + "</defs>" + m_body +
           "</svg>";
}

} // namespace zarrow::content
