// SPDX-License-Identifier: MIT
#include "platform/physics2d/EdgeCollider2D.h"

#include "core/registry/TypeBuilder.h"

#include <box2d/box2d.h>

namespace Engine {

// Turns a list of points into Box2D edge fixtures, one per neighbouring pair, so three points give
// two segments. New points take effect through Rebuild.
void EdgeCollider2D::SetPoints(std::vector<Vector2> p) {
    points_ = std::move(p);
    Rebuild();
}

void EdgeCollider2D::AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    // One two-sided edge per segment: Box2D's chains are solid from one side only.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector2 a = frame.Map(offset() + points_[i]);
        const Vector2 b = frame.Map(offset() + points_[i + 1]);
        // Compares squared lengths, which needs no root. Repeated points, or points that scale
        // brings within Box2D's slop, make no fixture; the segments around them keep their own
        // ends.
        if ((b - a).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided({a.x, a.y}, {b.x, b.y});
        AddFixture(body, def, shape);
    }
}

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &EdgeCollider2D::points_).Doc("At least two points in the object's own space, metres before scale; default (-0.5, 0) to (0.5, 0)");
}

} // namespace Engine
