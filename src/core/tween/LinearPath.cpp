// SPDX-License-Identifier: MIT
#include "core/tween/LinearPath.h"

#include <algorithm>

namespace Engine {

// Maps a fraction to a point on a polyline by distance travelled rather than by point count.
// Measure stores the running length at each point and must follow every change to points_, as
// Evaluate searches those lengths.
LinearPath::LinearPath(std::vector<Vector3> points) : points_(std::move(points)) { Measure(); }

void LinearPath::PrependStart(Vector3 p) {
    points_.insert(points_.begin(), p);
    Measure();
}

void LinearPath::Measure() {
    lengths_.resize(points_.size());
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += Vector3::Distance(points_[i - 1], points_[i]);
        lengths_[i] = total;
    }
}

Vector3 LinearPath::Evaluate(float t) const {
    if (points_.empty()) return {};
    // Handles paths without a usable segment, which would break the search below.
    if (points_.size() == 1 || Length() <= 0) return t < 1 ? points_.front() : points_.back();
    if (t == 0) return points_.front();
    if (t == 1) return points_.back();
    const float distance = t * Length();
    // The segment whose far end is the first at or past distance; clamped so overshoots extend an end segment.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, distance);
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const float segment = lengths_[i] - lengths_[i - 1];
    // For points at x = 0, 3 and 10, t = 0.65 gives distance 6.5, segment 2 and f = 3.5 / 7 = 0.5.
    const float f = segment > 0 ? (distance - lengths_[i - 1]) / segment : 1;
    return Vector3::Lerp(points_[i - 1], points_[i], f);
}

} // namespace Engine
