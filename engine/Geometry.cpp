/*
 * Defines the shared zero constants and the union of two rectangles.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

const Point Point::ZERO{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

// The smallest rectangle holding both.
Rect Rect::unionWithRect(const Rect& r) const {
    // An empty rectangle still counts as a point: Rect::ZERO joined with (10, 10, 5, 5) gives (0,
    // 0, 15, 15).
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
