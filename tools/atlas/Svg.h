#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::content {

// Colours as 0..1 channels; the art's palette is built by mixing a few of them.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb rgb(uint32_t hex);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);
Rgb darken(Rgb c, double t);
std::string css(Rgb c);

struct Pt {
    double x = 0;
    double y = 0;
};

Pt operator+(Pt a, Pt b);
Pt operator-(Pt a, Pt b);
Pt operator*(Pt a, double k);
Pt lerp(Pt a, Pt b, double t);
Pt rotate(Pt p, Pt centre, double radians);

std::string num(double v);
// "M x y L ... Z" through the points.
std::string polyPath(const std::vector<Pt>& points, bool closed = true);
// A closed curve through the points (Catmull-Rom turned into cubic Beziers).
std::string smoothPath(const std::vector<Pt>& points);
// A closed polygon whose corners are rounded with the given radius.
std::string roundedPath(const std::vector<Pt>& points, double radius);

struct Stop {
    double offset;
    Rgb color;
    double opacity = 1;
};

// An SVG document written element by element; gradients and filters get ids of their own.
class Svg {
public:
    Svg(double width, double height);

    std::string linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
    std::string radial(double cx, double cy, double r, const std::vector<Stop>& stops, double fx, double fy);
    std::string radial(double cx, double cy, double r, const std::vector<Stop>& stops) {
        return radial(cx, cy, r, stops, cx, cy);
    }
    std::string blur(double deviation);

    void path(const std::string& d, const std::string& fill, const std::string& extra = "");
    void stroke(const std::string& d, Rgb color, double width, const std::string& extra = "");
    void circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "");
    void ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const std::string& extra = "");
    void rect(double x, double y, double w, double h, double radius, const std::string& fill,
              const std::string& extra = "");
    void raw(const std::string& element);
    void open(const std::string& groupAttributes);
    void close();

    double width() const { return m_width; }
    double height() const { return m_height; }
    std::string str() const;

private:
    std::string nextId(const char* kind);

    double m_width;
    double m_height;
    int32_t m_ids = 0;
    std::string m_defs;
    std::string m_body;
};

} // namespace zarrow::content
