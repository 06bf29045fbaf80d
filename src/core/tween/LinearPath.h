// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector3.h"

#include <vector>

namespace Engine {

/// A polyline through points, walked at constant speed: a fraction of the way is that fraction of its length.
class LinearPath {
public:
    LinearPath() = default;
    explicit LinearPath(std::vector<Vector3> points);

    /// The point at fraction t of the length: exactly the first point at 0 and the last at 1; outside [0, 1]
    /// (overshooting eases) the first or last segment is extended.
    Vector3 Evaluate(float t) const;
    /// Puts p in front of the points, as the new start.
    void PrependStart(Vector3 p);
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    void Measure();

    std::vector<Vector3> points_;
    /// lengths_[i]: distance along the path from points_[0] to points_[i].
    std::vector<float> lengths_;
};

} // namespace Engine
