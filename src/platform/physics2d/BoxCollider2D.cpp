// SPDX-License-Identifier: MIT
#include "platform/physics2d/BoxCollider2D.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/PolygonPoints.h"

#include <box2d/box2d.h>

#include <cmath>

namespace Engine {

// Gives a box collider its size and turns that size into one Box2D polygon. A new size is stored
// and passed to Rebuild, which has an effect only while the collider is in a world. When shapes
// are built, the corners are mapped into the body's space and tested for area, and the finished
// shape goes through the base class's AddFixture.
void BoxCollider2D::SetSize(Vector2 s) {
    size_ = s;
    Rebuild();
}

// Offset length plus half the diagonal, an upper bound on the farthest corner. Offset (3, 4) and
// size (6, 8) give 5 + 5 = 10.
double BoxCollider2D::Reach() const {
    return std::hypot(double(offset().x), double(offset().y)) + std::hypot(double(size_.x), double(size_.y)) / 2;
}

void BoxCollider2D::AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    const Vector2 h = size_ * 0.5f;
    const Vector2 o = offset();
    std::vector<b2Vec2> corners;
    // Corners run counter-clockwise from the bottom left, before mapping.
    for (Vector2 c : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
        const Vector2 m = frame.Map(o + c);
        corners.push_back({m.x, m.y});
    }
    // A flat box is dropped before Box2D is given a degenerate polygon.
    if (!PolygonPoints::Solid(corners)) {
        Log::Errorf("BoxCollider2D on {} has no area; it makes no contacts", gameObject().Path());
        return;
    }
    b2PolygonShape shape;
    if (frame.IsScaleOnly()) {
        // The same box Box2D's own SetAsBox makes, so a body behaves exactly as one built on Box2D directly.
        const Vector2 c = frame.Map(o);
        // SetAsBox takes half extents, and abs keeps them positive on a mirrored object: size (2,
        // 1) at scale (-3, 2) gives 3 and 1.
        shape.SetAsBox(std::abs(h.x * frame.scale.x), std::abs(h.y * frame.scale.y), {c.x, c.y}, 0);
    } else {
        // Under a hierarchy the mapping can do more than scale, so the mapped corners themselves
        // define the polygon.
        shape.Set(corners.data(), 4);
    }
    AddFixture(body, def, shape);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("size", &BoxCollider2D::size_).Doc("Width and height in metres before the object's scale, default (1, 1)");
    t.Operation<&BoxCollider2D::SetSize>("SetSize").Doc("Sets the box's width and height, in world units");
}

} // namespace Engine
