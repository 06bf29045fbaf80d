// SPDX-License-Identifier: MIT
#include "platform/physics2d/PhysicsWorld.h"

#include "core/log/Log.h"
#include "core/math/Mathf.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Runs a Box2D world for the registered Rigidbody2D and Collider2D components. Step carries
// transform changes and queued moves into Box2D, steps it, writes the poses back to the transforms
// and then dispatches contacts. A collider's fixtures go on the nearest registered body up its
// hierarchy, or on a static body of its own when there is none. An index_ below zero marks a
// component as unregistered, and the seen versions tell moves made by code from those the step
// wrote. Queries filter fixtures by layer, trigger and ignored object in Box2D callbacks.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A teleport closer than this to the body's pose is the same pose read back through the transform.
constexpr float kPoseEpsilon = 1e-5f;
// Box2D wants finite rays; nothing in a level is this far away.
constexpr float kMaxRayLength = 1e5f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

float WorldAngle(const Transform& t) { return t.rotation().EulerAngles().z * Mathf::Deg2Rad; }

// A quaternion holds half the angle: a quarter turn gives z and w of about 0.707 each.
Quaternion ZRotation(float radians) { return {0, 0, std::sin(radians * 0.5f), std::cos(radians * 0.5f)}; }

// Moves body to the transform's world pose unless it is already there.
void Teleport(b2Body& body, const Transform& t) {
    const Vector3 p = t.position();
    const float angle = WorldAngle(t);
    const b2Vec2 bp = body.GetPosition();
    // The remainder wraps the difference into -PI to PI, so a transform at 359 degrees and a body
    // at -1 count as the same angle.
    const float da = std::remainder(angle - body.GetAngle(), 2 * Mathf::PI);
    if (std::abs(bp.x - p.x) <= kPoseEpsilon && std::abs(bp.y - p.y) <= kPoseEpsilon && std::abs(da) <= kPoseEpsilon) return;
    body.SetTransform({p.x, p.y}, angle);
    body.SetAwake(true);
}

// For a collider that shares its body's origin and rotation: the body already applies both, so
// only the scale is left to bake into the shape.
Vector2 MapScaled(const Collider2D::Frame& f, Vector2 p) { return {p.x * f.scale.x, p.y * f.scale.y}; }

// For a collider on a child of the body's object: takes the point to world space, then undoes the
// body's position and rotation. With the body at (2, 0) turned 90 degrees, world point (2, 3)
// gives dx 0 and dy 3, hence (3, 0) in the body's frame.
Vector2 MapThroughHierarchy(const Collider2D::Frame& f, Vector2 p) {
    const Vector3 w = f.collider->TransformPoint({p.x, p.y, 0});
    const float dx = w.x - f.bodyPosition.x;
    const float dy = w.y - f.bodyPosition.y;
    return {f.bodyCos * dx + f.bodySin * dy, -f.bodySin * dx + f.bodyCos * dy};
}

class ClosestHit : public b2RayCastCallback {
public:
    ClosestHit(uint32_t mask, bool triggers, const SceneObject* ignore) : mask_(mask), triggers_(triggers), ignore_(ignore) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Collider2D::FromFixture(fixture);
        // Returning -1 makes Box2D pass over this fixture and keep the ray at its current length;
        // returning 0 would end the cast.
        if (!c || (fixture->IsSensor() && !triggers_) || &c->gameObject() == ignore_) return -1;
        if ((mask_ & (1u << c->gameObject().layer())) == 0) return -1;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        fraction_ = fraction;
        // Clipping the ray to this fraction leaves only closer fixtures to report.
        return fraction;
    }

    RaycastHit2D hit;
    float fraction_ = 0;

private:
    uint32_t mask_;
    bool triggers_;
    const SceneObject* ignore_;
};

// The first fixture on the mask whose shape holds the point.
class PointOverlap : public b2QueryCallback {
public:
    PointOverlap(b2Vec2 point, uint32_t mask, bool triggers) : point_(point), mask_(mask), triggers_(triggers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = Collider2D::FromFixture(fixture);
        if (!c || (fixture->IsSensor() && !triggers_)) return true;
        if ((mask_ & (1u << c->gameObject().layer())) == 0) return true;
        // The query matches bounding boxes only, so the shape itself must be tested. Returning
        // true goes on to the next candidate, false ends the query.
        if (!fixture->TestPoint(point_)) return true;
        found = c;
        return false;
    }

    Collider2D* found = nullptr;

private:
    b2Vec2 point_;
    uint32_t mask_;
    bool triggers_;
};

} // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(&contacts_);
    world_.SetContactFilter(&filter_);
}

PhysicsWorld::~PhysicsWorld() {
    // Components still registered (their runtime is going away) forget this world; Box2D frees its own memory.
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->index_ = -1;
    }
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->index_ = -1;
    }
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 g) { world_.SetGravity(ToB2(g)); }

void PhysicsWorld::SetSettings(const PhysicsSettings& s) {
    settings_ = s;
    // Box2D remembers filter results for existing contacts; Refilter makes it ask the filter
    // again, so new layer masks also reach pairs already touching.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// Removes in constant time by moving the last item into the gap, so list order is not kept: taking
// B out of [A, B, C] leaves [A, C] with C at index 1.
template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    if (item.index_ < 0) return;
    const auto i = static_cast<size_t>(item.index_);
    list[i] = list.back();
    list[i]->index_ = item.index_;
    list.pop_back();
    // Must come last: when item is itself the tail, the lines above write its old index back into
    // it.
    item.index_ = -1;
}

// --- registration -------------------------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld::ResolveBody(const Collider2D& c, const Rigidbody2D* leaving) const {
    // Starts at the collider's own object and walks up, so the nearest body wins. Bodies without a
    // Box2D body are passed over, as is leaving, which lets a caller ask who takes over from a
    // departing body.
    for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb != leaving && rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    Transform& t = rb.transform();
    const Vector3 p = t.position();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = {p.x, p.y};
    def.angle = WorldAngle(t);
    def.linearVelocity = ToB2(rb.pendingVelocity_);
    // The pending value is in degrees per second, Box2D's in radians. RemoveBody stores both
    // velocities on the way out, so a body added again carries on with them.
    def.angularVelocity = rb.pendingAngularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.world_ = this;
    rb.index_ = static_cast<int32_t>(bodies_.size());
    rb.wasAwake_ = true;
    bodies_.push_back(&rb);
    // Recording the current transform state keeps the next SyncIn from taking the starting pose
    // for a move made by code.
    rb.seenVersion_ = t.version();
    rb.seenLocalPosition_ = t.localPosition();
    rb.seenLocalRotation_ = t.localRotation();
    rb.seenParent_ = t.parent();
    // Needs rb.body_ to be set already, because ResolveBody skips bodies without one.
    AttachSubtree(rb);
    ApplyMass(rb);
}

void PhysicsWorld::AttachSubtree(Rigidbody2D& rb) {
    std::vector<Collider2D*> found;
    rb.gameObject().GetComponentsInChildren(found);
    for (Collider2D* c : found) {
        // Skips colliders that are unregistered, already on this body, or closer to another body
        // further down the hierarchy.
        if (c->index_ < 0 || c->attached_.Get() == &rb || ResolveBody(*c, nullptr) != &rb) continue;
        contacts_.ExitAll(*c);
        if (c->index_ < 0) continue; // an exit hook took it out of the world
        DropFixtures(*c);
        BuildFixtures(*c, &rb);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // A collider may own several fixtures, so each is collected once. Sorting by sequence() makes
    // the order of exits independent of Box2D's fixture list.
    std::vector<Collider2D*> mine;
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = Collider2D::FromFixture(f); c && std::find(mine.begin(), mine.end(), c) == mine.end())
            mine.push_back(c);
    std::sort(mine.begin(), mine.end(), [](Collider2D* a, Collider2D* b) { return a->sequence() < b->sequence(); });
    // Exit hooks can remove colliders or this body, so the later loops go through Ref and test
    // each one again.
    std::vector<Ref<Collider2D>> refs(mine.begin(), mine.end());
    for (auto& r : refs)
        if (Collider2D* c = r.Get()) contacts_.ExitAll(*c);
    if (!rb.body_) return; // an exit hook already took the body out
    for (auto& r : refs)
        if (Collider2D* c = r.Get(); c && c->attached_.Get() == &rb) DropFixtures(*c);
    // Read before DestroyBody, after which the Box2D body is gone.
    rb.pendingVelocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.pendingAngularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.hasMove_ = false;
    // moving_ holds raw pointers, so an entry left behind would be followed in the next step.
    moving_.erase(std::remove(moving_.begin(), moving_.end(), &rb), moving_.end());
    SwapRemove(bodies_, rb);
    rb.world_ = nullptr;
    // Colliders that stay in the world move to the next body up, or become static.
    for (auto& r : refs)
        if (Collider2D* c = r.Get(); c && c->index_ >= 0 && c->fixtures_.empty() && c->isLive() && !c->IsDestroyRequested())
            BuildFixtures(*c, ResolveBody(*c, &rb));
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.index_ >= 0) return;
    c.world_ = this;
    c.index_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(&c);
    BuildFixtures(c, ResolveBody(c, nullptr));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    if (c.index_ < 0) return;
    contacts_.ExitAll(c);
    // An exit hook may already have removed this collider; going on would then drop and unregister
    // it twice.
    if (c.index_ < 0) return;
    DropFixtures(c);
    SwapRemove(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
    if (c.index_ < 0) return;
    // Contacts of the old fixtures end and those of the new ones begin within the next step, so a collider that
    // keeps touching sees stays, not an exit and an enter.
    DropFixtures(c);
    BuildFixtures(c, ResolveBody(c, nullptr));
}

void PhysicsWorld::BuildFixtures(Collider2D& c, Rigidbody2D* rb) {
    // Box2D forbids creating or destroying bodies and fixtures while it steps. Step dispatches
    // contacts after that, so hooks can change colliders.
    if (world_.IsLocked()) {
        Log::Error("Colliders cannot change inside a physics step");
        return;
    }
    const Transform& t = c.transform();
    b2Body* body;
    if (rb) {
        body = rb->body_;
        c.attached_ = rb;
        c.attachedBody_ = rb;
    } else {
        const Vector3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = WorldAngle(t);
        body = world_.CreateBody(&def);
        c.ownBody_ = body;
        c.attached_ = nullptr;
        c.attachedBody_ = nullptr;
    }
    c.layer_ = c.gameObject().layer();
    c.seenVersion_ = t.version();
    ContactTracker::RefreshReceivers(c);

    Collider2D::Frame frame;
    frame.collider = &t;
    const Vector3 s = t.lossyScale();
    c.seenScale_ = s;
    frame.scale = {s.x, s.y};
    // Picks how shape points reach the body's frame: scaling is enough on the body's own object or
    // on an own static body, while a child also needs the transforms between it and the body.
    if (!rb || &rb->gameObject() == &c.gameObject()) {
        frame.map = &MapScaled;
    } else {
        frame.map = &MapThroughHierarchy;
        frame.isHierarchy = true;
        frame.bodyPosition = FromB2(body->GetPosition());
        frame.bodyCos = std::cos(body->GetAngle());
        frame.bodySin = std::sin(body->GetAngle());
    }
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    // With density 1 each shape's mass equals its area, the base that ApplyMass rescales.
    def.density = 1;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.AddShapes(*body, def, frame);
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::DropFixtures(Collider2D& c) {
    if (world_.IsLocked()) {
        Log::Error("Colliders cannot change inside a physics step");
        return;
    }
    // Fetched before attached_ is cleared, since the mass must be worked out again once the
    // fixtures are gone.
    Rigidbody2D* rb = c.attached_.Get();
    if (c.ownBody_) {
        // Destroying the body frees its fixtures too, so they are not destroyed one by one.
        world_.DestroyBody(c.ownBody_);
    } else if (rb && rb->body_) {
        for (b2Fixture* f : c.fixtures_) rb->body_->DestroyFixture(f);
    }
    c.fixtures_.clear();
    c.ownBody_ = nullptr;
    c.attached_ = nullptr;
    c.attachedBody_ = nullptr;
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Recomputes mass from the fixtures and so discards the values set by an earlier call;
    // otherwise repeated calls would scale an already scaled result.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // The floor keeps a zero or negative mass_ from reaching Box2D.
    const float mass = std::max(rb.mass_, 1e-4f);
    if (md.mass > 0) {
        // The shapes (at density 1) give the centre and the inertia's shape; the mass field scales them.
        const float c2 = b2Dot(md.center, md.center);
        const float centralI = md.I - md.mass * c2;
        // Box2D gives inertia about the body's origin, so the centre's share is taken off, the
        // rest scaled, and the share added back for the new mass. For shape mass 2, centre (1, 0)
        // and I 3, the central part is 1; at mass 10 the result is 1 * 5 + 10 * 1 = 15.
        md.I = centralI * (mass / md.mass) + mass * c2;
    } else {
        // Without shape mass there is no centre or inertia to scale. Zero inertia means that
        // torques do not turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    b->SetMassData(&md);
}

void PhysicsWorld::SetBodySimulated(Rigidbody2D& rb, bool simulated) {
    if (!rb.body_ || rb.body_->IsEnabled() == simulated) return;
    // Disabling a body makes Box2D destroy its contacts, so the exits are sent first, in sequence
    // order.
    if (!simulated) {
        std::vector<Ref<Collider2D>> mine;
        for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = Collider2D::FromFixture(f); c && std::find(mine.begin(), mine.end(), Ref<Collider2D>(c)) == mine.end())
                mine.emplace_back(c);
        std::sort(mine.begin(), mine.end(), [](auto& a, auto& b) { return a->sequence() < b->sequence(); });
        for (auto& r : mine)
            if (Collider2D* c = r.Get()) contacts_.ExitAll(*c);
        // An exit hook may have taken the body out of the world.
        if (!rb.body_) return;
    }
    rb.body_->SetEnabled(simulated);
    // Makes the next SyncOut write the pose once, even if the body is not awake then.
    rb.wasAwake_ = true;
}

void PhysicsWorld::QueueMove(Rigidbody2D& rb) {
    // A body is queued once, however many moves are asked for before the step.
    if (std::find(moving_.begin(), moving_.end(), &rb) == moving_.end()) moving_.push_back(&rb);
}

// --- the step -----------------------------------------------------------------------------------------------

void PhysicsWorld::SyncIn(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        Transform& t = rb->transform();
        const uint64_t v = t.version();
        if (v == rb->seenVersion_) continue;
        const Transform* parent = t.parent();
        const bool reparented = parent != rb->seenParent_;
        // A new parent never moves a body; a move made by code, its own or an ancestor's, carries it along, so a
        // body re-parented to a platform that code moves rides with it. Moves the step itself made are never
        // seen here: SyncOut takes them in.
        if (!reparented) {
            Teleport(*rb->body_, t);
            rb->wasAwake_ = true;
            rb->seenVersion_ = t.version();
            rb->seenLocalPosition_ = t.localPosition();
            rb->seenLocalRotation_ = t.localRotation();
            rb->seenParent_ = parent;
        } else {
            // Keeps the body where it is and rewrites the transform, so its local pose fits the
            // new parent.
            WriteBack(*rb);
        }
    }
    const bool receiversChanged = contacts_.ReceiversChanged();
    for (Collider2D* c : colliders_) {
        if (receiversChanged) ContactTracker::RefreshReceivers(*c);
        const int layer = c->gameObject().layer();
        if (layer != c->layer_) {
            c->layer_ = layer;
            // The filter's earlier answers were for the old layer, so Box2D must ask again.
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        const Transform& t = c->transform();
        const uint64_t v = t.version();
        if (v == c->seenVersion_) continue;
        c->seenVersion_ = v;
        const Vector3 scale = t.lossyScale();
        // Scale is baked into the shapes, so a change needs new fixtures. RebuildCollider leaves
        // colliders_ itself untouched, so this loop can go on.
        if (!(scale == c->seenScale_)) {
            RebuildCollider(*c);
            continue;
        }
        // Only a collider with its own static body is moved here; an attached one follows its
        // Rigidbody2D.
        if (c->ownBody_) Teleport(*c->ownBody_, t);
    }
    for (Rigidbody2D* rb : moving_) {
        b2Body* b = rb->body_;
        if (!b || !rb->hasMove_) continue;
        // The velocity is borrowed to make the move; SyncOut puts this one back.
        rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
        // The velocity that covers the gap in one step: 0.1 m with dt 0.02 gives 5 m/s.
        b2Vec2 v = (1.0f / dt) * (ToB2(rb->moveTarget_) - b->GetPosition());
        if (b->GetType() == b2_dynamicBody) {
            // Undo what gravity and damping will do to the velocity in this step, so the body lands on the target.
            v *= 1.0f + dt * b->GetLinearDamping();
            // Box2D adds gravity and then divides by 1 + dt * damping, so the inverse multiplies
            // first and subtracts second. To rise at 5 m/s with dt 0.02, damping 1 and gravity
            // -9.81, it starts at 5.1 + 0.1962 = 5.2962; the step takes that to 5.1 and then to 5.
            v -= dt * b->GetGravityScale() * world_.GetGravity();
        }
        b->SetLinearVelocity(v);
        b->SetAwake(true);
        rb->wasAwake_ = true;
    }
}

// Copies the body's pose to the transform. Box2D has no z, so the transform's own z is kept.
void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
    const b2Vec2 p = rb.body_->GetPosition();
    const Quaternion q = ZRotation(rb.body_->GetAngle());
    Transform& t = rb.transform();
    if (!t.parent()) {
        t.SetLocalPosition({p.x, p.y, t.localPosition().z});
        t.SetLocalRotation(q);
    } else {
        t.SetPositionAndRotation({p.x, p.y, t.position().z}, q);
    }
    // Taken after the write, so SyncIn does not mistake this change for a move by code and
    // teleport the body.
    rb.seenVersion_ = t.version();
    rb.seenLocalPosition_ = t.localPosition();
    rb.seenLocalRotation_ = t.localRotation();
    rb.seenParent_ = t.parent();
}

void PhysicsWorld::SyncOut() {
    for (Rigidbody2D* rb : moving_) {
        b2Body* b = rb->body_;
        if (!b || !rb->hasMove_) continue;
        rb->hasMove_ = false;
        // Puts a kinematic body exactly on its target, free of rounding from the step. A dynamic
        // body stays where the step left it, as a collision may have stopped it short.
        if (b->GetType() == b2_kinematicBody) b->SetTransform(ToB2(rb->moveTarget_), b->GetAngle());
        b->SetLinearVelocity(ToB2(rb->savedVelocity_));
    }
    moving_.clear();
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* b = rb->body_;
        // A body that fell asleep in this step still moved in it, so it is written once more.
        const bool awake = b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody;
        if (awake || rb->wasAwake_) WriteBack(*rb);
        rb->wasAwake_ = awake;
    }
    // A body under another body that the step moved was not carried by it: its transform goes back to its own pose.
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_ && rb->transform().version() != rb->seenVersion_ && rb->transform().parent() == rb->seenParent_) WriteBack(*rb);
}

void PhysicsWorld::Step(float dt) {
    // SyncIn divides by dt, so zero must not get that far.
    if (dt <= 0) return;
    SyncIn(dt);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    SyncOut();
    // Comes after SyncOut so that handlers see the new poses, and outside Box2D's step so that
    // they can add or remove components.
    contacts_.Dispatch();
}

// --- queries ------------------------------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) const {
    // The default distance is infinity, which becomes the finite limit here.
    const float len = std::min(distance, kMaxRayLength);
    const Vector2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is rejected along with zero and negative ones.
    // A zero direction has nowhere to point.
    if (!(len > 0) || dir.SqrMagnitude() == 0) return {};
    return Linecast(origin, origin + dir * len, layerMask, settings_.queriesHitTriggers, nullptr);
}

RaycastHit2D PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    const b2Vec2 p = ToB2(point);
    PointOverlap cb(p, layerMask, settings_.queriesHitTriggers);
    // A box of zero size finds the fixtures whose bounds hold the point; PointOverlap then tests
    // their shapes.
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    world_.QueryAABB(&cb, box);
    RaycastHit2D hit;
    if (!cb.found) return hit;
    hit.collider = cb.found;
    hit.rigidbody = cb.found->attachedRigidbody();
    hit.point = point;
    return hit;
}

RaycastHit2D PhysicsWorld::Linecast(Vector2 from, Vector2 to, uint32_t layerMask, bool hitTriggers, const SceneObject* ignore) const {
    // Box2D asserts that a ray has length, so equal end points return no hit.
    if ((to - from).SqrMagnitude() <= 0) return {};
    ClosestHit cb(layerMask, hitTriggers, ignore);
    world_.RayCast(&cb, ToB2(from), ToB2(to));
    // The fraction runs from 0 to 1 along the line: 0.25 of an 8 m line is a distance of 2 m.
    if (cb.hit) cb.hit.distance = cb.fraction_ * Vector2::Distance(from, to);
    return cb.hit;
}

} // namespace Engine
