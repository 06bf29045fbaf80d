// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics2d/Collider2D.h"

#include <vector>

namespace Engine {

/// An open line of segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    /// At least two points in the object's own space, metres before scale; default (-0.5, 0) to (0.5, 0).
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> p);

    static void Describe(TypeBuilder<EdgeCollider2D>& t);

protected:
    double Reach() const override;
    void AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace Engine
