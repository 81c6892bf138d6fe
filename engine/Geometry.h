// Plain geometry value types of the engine: points, sizes and rectangles in design points.
#pragma once

#include <cmath>

namespace engine {

// A point or a vector; world space has its origin bottom left with y up.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    constexpr Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    constexpr Point operator-() const { return Point(-x, -y); }
    constexpr Point operator*(float s) const { return Point(x * s, y * s); }
    // The divisor must not be zero; the result would be infinite or NaN coordinates.
    constexpr Point operator/(float s) const { return Point(x / s, y / s); }
    Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison, so values that went through arithmetic may differ in the last bit;
    // fuzzyEquals() is the one with a tolerance.
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // Equal within the given tolerance on each axis.
    bool fuzzyEquals(const Point& o, float tolerance) const {
        // The limit itself passes, and each axis is tested alone: with tolerance 1, (0, 0) and (1,
        // 1) match although they are about 1.41 apart.
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const Point& o) const { return (*this - o).getLength(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }

    // Declared here and defined in Geometry.cpp, because Point is still an incomplete type inside
    // its own body.
    static const Point ZERO;
};

// A width and height pair. Nothing clamps the values, so negative sizes are stored as given.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    constexpr Size operator/(float s) const { return Size(width / s, height / s); }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

// An axis-aligned rectangle: origin is the lower-left corner.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    // The far edges are derived from origin plus size, so moving the origin moves the whole
    // rectangle. The tests below expect sizes of zero or more; a negative width puts the maximum
    // below the minimum.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges included, so a touch on the border counts as inside.
    bool containsPoint(const Point& p) const {
        // A rectangle of zero size still contains its own origin, and one with a negative width or
        // height contains no point.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // True unless one rectangle lies wholly to one side of the other. The comparisons are
        // strict, so a shared edge counts: (0, 0, 10, 10) and (10, 0, 5, 5) intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    // Compares origin and size exactly, not the area covered: two empty rectangles at different
    // origins are unequal.
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }

    static const Rect ZERO;
};

}  // namespace engine
