/*
 * Computes the overlap of two rectangles; where they are apart or merely touch, the result has
 * zero width and height.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& o) const {
    const float x0 = std::max(minX(), o.minX());
    const float y0 = std::max(minY(), o.minY());
    const float x1 = std::min(maxX(), o.maxX());
    const float y1 = std::min(maxY(), o.maxY());
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
