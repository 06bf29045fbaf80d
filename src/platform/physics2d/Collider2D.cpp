// SPDX-License-Identifier: MIT
#include "platform/physics2d/Collider2D.h"

#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {

Collider2D* Collider2D::FromFixture(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

float Collider2D::Frame::RadiusScale() const { return std::max(std::abs(scale.x), std::abs(scale.y)); }

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = Service<PhysicsWorld>()) w->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::Rebuild() {
    if (world_) world_->RebuildCollider(*this);
}

void Collider2D::SetOffset(Vector2 o) {
    offset_ = o;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool t) {
    isTrigger_ = t;
    Rebuild();
}

void Collider2D::SetFriction(float f) {
    friction_ = f;
    Rebuild();
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    Rebuild();
}

void Collider2D::AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape) {
    b2FixtureDef d = def;
    d.shape = &shape;
    fixtures_.push_back(body.CreateFixture(&d));
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset_).Doc("Shape offset in the object's own axes, metres before scale; default (0, 0)");
    t.Field("isTrigger", &Collider2D::isTrigger_).Doc("A trigger reports overlaps (OnTrigger hooks) and does not push; default false");
    t.Field("friction", &Collider2D::friction_).Doc("Friction against other colliders, 0 for ice; a pair uses the square root of the product");
    t.Field("bounciness", &Collider2D::bounciness_).Doc("Restitution 0 to 1, default 0; a pair uses the larger");
    t.Operation<&Collider2D::SetIsTrigger>("SetIsTrigger").Doc("Makes the collider a trigger (reports contacts, stops nothing) or solid");
}

} // namespace Engine
