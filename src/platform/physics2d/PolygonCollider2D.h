// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics2d/Collider2D.h"

#include <vector>

namespace Engine {

/// A convex polygon of 3 to 8 points (their convex hull is used); points beyond 8 are reported and dropped.
class PolygonCollider2D : public Collider2D {
public:
    /// Vertices in the object's own space, metres before scale; default a unit square.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> p);

    static void Describe(TypeBuilder<PolygonCollider2D>& t);

protected:
    double Reach() const override;
    void AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Engine
