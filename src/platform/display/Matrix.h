#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace zarrow::platform {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transform(const Point& p) const { return transform(p.x, p.y); }
    // The bounds of a transformed rectangle.
    Rectangle transform(const Rectangle& r) const;

    // this, then o: (o * this)(p) = o(this(p)).
    Matrix then(const Matrix& o) const {
        return {a * o.a + b * o.c,           a * o.b + b * o.d,           c * o.a + d * o.c,
                c * o.b + d * o.d,           tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    // False when the matrix cannot be inverted (a zero scale); the matrix is then unchanged.
    bool invert();
    Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    bool operator==(const Matrix&) const = default;
};

inline Rectangle Matrix::transform(const Rectangle& r) const {
    const Point corners[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                              transform(r.right(), r.bottom())};
    return Rectangle::bounding(corners);
}

inline bool Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0) return false;
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    *this = {na, nb, nc, nd, ntx, nty};
    return true;
}

} // namespace zarrow::platform
