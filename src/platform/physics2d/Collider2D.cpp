// SPDX-License-Identifier: MIT
#include "platform/physics2d/Collider2D.h"

#include "core/log/Log.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeBuilder.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLimits.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

// Holds the settings that 2D colliders share and ties their fixtures to the physics world.
// Enabling registers the collider with the world service, if there is one; disabling and
// destroying remove it while world_ is set. Setters store the value first and then ask the world
// for a rebuild. A subclass's AddShapes hands each shape to AddFixture, which refuses those beyond
// the extent limit and records the rest in fixtures_. A fixture's user data carries its collider's
// address, which is how FromFixture gets back to it.
Collider2D* Collider2D::FromFixture(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Absolute values make a mirrored axis count by its size: scale (-2, 1) gives 2.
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

// Outside a world there are no fixtures to replace, so the changed field is simply kept.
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

// Tests the collider from its size and its object's transform alone, without needing a body or
// fixtures. At most one fault is added per call.
bool Collider2D::CheckExtent(std::vector<ContentProblem>& faults) const {
    const auto fail = [&](std::string message) {
        faults.push_back({"", "", std::move(message)});
        return false;
    };
    const Vector3 s = gameObject().transform().lossyScale();
    const Vector3 p = gameObject().transform().position();
    // Worked out in double, so large float sizes and scales do not overflow while being
    // multiplied.
    const double scale = std::max(std::fabs(double(s.x)), std::fabs(double(s.y)));
    const double reach = Reach() * scale;
    const double from = std::hypot(double(p.x), double(p.y));
    const double limit = ContentLimits::kPhysicsExtent;
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*this);
    const std::string name = type ? type->name : std::string("collider");
    // This has to come first, since comparisons with NaN are false and would let it through both
    // limits below. The scale is tested separately because std::max can drop a NaN in its second
    // argument.
    if (!std::isfinite(reach) || !std::isfinite(from) || !std::isfinite(s.x) || !std::isfinite(s.y))
        return fail(fmt::format("{}'s size, offset or scale is not a finite number; the physics extent limit is {:g} m",
                                name, limit));
    if (reach > limit)
        return fail(fmt::format("{} reaches {:g} m across (its size and offset times its object's scale); the physics "
                                "extent limit is {:g} m",
                                name, reach, limit));
    // Assumes the worst case, a shape reaching straight away from the origin. Were the limit 100
    // m, a reach of 10 m at a distance of 95 m would pass the test above and fail here.
    if (from + reach > limit)
        return fail(fmt::format("{} stands {:g} m from the origin; the physics extent limit is {:g} m", name, from, limit));
    return true;
}

void Collider2D::AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape) {
    // A shape the engine's sums overflow on would abort the process in its own checks: it is left out, said once.
    b2AABB box;
    // The box is taken through the body's transform, so the limit applies to world coordinates.
    shape.ComputeAABB(&box, body.GetTransform(), 0);
    b2MassData mass;
    // With a density of 0 the mass would say nothing about the shape's area, so 1 stands in for
    // this check. The fixture keeps its own density.
    shape.ComputeMass(&mass, def.density > 0 ? def.density : 1.0f);
    const float limit = ContentLimits::kPhysicsExtent;
    // The centre is squared because a finite float can still overflow then: 1e20 is finite, its
    // square is not. A NaN bound fails its comparison and is refused too.
    const bool fits = std::isfinite(mass.mass) && std::isfinite(mass.I) && std::isfinite(mass.center.x * mass.center.x) &&
                      std::isfinite(mass.center.y * mass.center.y) && std::fabs(box.lowerBound.x) <= limit &&
                      std::fabs(box.lowerBound.y) <= limit && std::fabs(box.upperBound.x) <= limit &&
                      std::fabs(box.upperBound.y) <= limit;
    if (!fits) {
        // The flag keeps later rebuilds, or further shapes of the same collider, from repeating
        // the message.
        if (!refusedShape_)
            Log::Errorf("{}: the collider lies beyond the physics extent limit of {:g} m from the origin; it is left out",
                        gameObject().Path(), limit);
        refusedShape_ = true;
        return;
    }
    // def is shared and const, so the shape goes into a copy. CreateFixture clones the shape,
    // which lets callers pass one from their stack.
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
    // The result is ignored because the faults list already carries the outcome.
    t.CheckLoad([](const Collider2D& c, std::vector<ContentProblem>& faults) {
        c.CheckExtent(faults);
    });
}

} // namespace Engine
