// SPDX-License-Identifier: MIT
#include "platform/physics2d/CircleCollider2D.h"

#include "core/registry/TypeBuilder.h"

#include <box2d/box2d.h>

namespace Engine {

// Stores a circle's radius and builds one Box2D circle from it, scaled by the larger axis and
// centred on the mapped offset. A radius of 0.5 at scale (2, -3) becomes 1.5.
void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    Rebuild();
}

void CircleCollider2D::AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    const float r = radius_ * frame.RadiusScale();
    // Written as a negated test so that NaN is skipped along with zero and negative radii.
    if (!(r > 0)) return;
    b2CircleShape shape;
    const Vector2 c = frame.Map(offset());
    shape.m_p = {c.x, c.y};
    shape.m_radius = r;
    AddFixture(body, def, shape);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius_).Doc("Metres before scale, default 0.5");
    t.Operation<&CircleCollider2D::SetRadius>("SetRadius").Doc("Sets the circle's radius, in world units");
}

} // namespace Engine
