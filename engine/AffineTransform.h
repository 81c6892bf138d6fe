// 2D affine transforms: node-to-parent and node-to-world mappings.
#pragma once

#include "engine/Geometry.h"

namespace engine {

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    Point apply(const Point& p) const { return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this after other: first other, then this (p -> this(other(p))).
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform invert() const;
    AffineTransform translate(float x, float y) const;
    AffineTransform scale(float sx, float sy) const;
    // Degrees, clockwise on screen (y up), as node rotation is.
    AffineTransform rotate(float degreesClockwise) const;
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static const AffineTransform IDENTITY;
};

}  // namespace engine
