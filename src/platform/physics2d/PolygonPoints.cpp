// SPDX-License-Identifier: MIT
#include "platform/physics2d/PolygonPoints.h"

#include <box2d/b2_common.h>

#include <cmath>

namespace Engine::PolygonPoints {

// Searches for three points that span a real triangle: each pair farther apart than Box2D's linear
// slop, and a cross product, twice the triangle's area, above 1e-6. With fewer than three points
// no triple exists and the answer is false.
bool Solid(const std::vector<b2Vec2>& p) {
    const float weld = b2_linearSlop * b2_linearSlop;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (b2DistanceSquared(p[i], p[j]) <= weld) continue;
            for (size_t k = j + 1; k < n; ++k)
                if (b2DistanceSquared(p[i], p[k]) > weld && b2DistanceSquared(p[j], p[k]) > weld &&
                    std::abs(b2Cross(p[j] - p[i], p[k] - p[i])) > 1e-6f)
                    return true;
        }
    return false;
}

} // namespace Engine::PolygonPoints
