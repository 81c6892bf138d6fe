#include "engine/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::apply(const Rect& r) const {
    Point p1 = apply(Point(r.getMinX(), r.getMinY()));
    Point p2 = apply(Point(r.getMaxX(), r.getMinY()));
    Point p3 = apply(Point(r.getMinX(), r.getMaxY()));
    Point p4 = apply(Point(r.getMaxX(), r.getMaxY()));
    float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Composition: the result applies other first, then this.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    return AffineTransform(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                           a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

// A degenerate transform (zero scale) inverts to the identity rather than to infinities.
AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0.0f) return IDENTITY;
    float inv = 1.0f / det;
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

AffineTransform AffineTransform::translate(float x, float y) const {
    return concat(AffineTransform(1, 0, 0, 1, x, y));
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return concat(AffineTransform(sx, 0, 0, sy, 0, 0));
}

AffineTransform AffineTransform::rotate(float degreesClockwise) const {
    float rad = -degreesClockwise * static_cast<float>(M_PI) / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return concat(AffineTransform(cs, sn, -sn, cs, 0, 0));
}

}  // namespace engine
