// SPDX-License-Identifier: MIT
#include "platform/physics2d/Rigidbody2D.h"

#include "core/math/Mathf.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace Engine {

namespace {
// Keeps a body's settings in the component and passes them to a Box2D body while one exists.
// Enabling registers with the PhysicsWorld, disabling or destroying leaves it. Setters store their
// field first, so a value set without a body is not lost; velocities set then wait in the pending
// fields. Angles are degrees here and radians in Box2D.
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
} // namespace

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* w = Service<PhysicsWorld>()) w->AddBody(*this);
}

// Uses world_ rather than a new service lookup: it is null for a body enabled without a
// PhysicsWorld, which then has nothing to remove.
void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    bodyType_ = t;
    if (!body_) return;
    // Box2D's SetType resets the mass data from the fixtures, so ApplyMass must follow to bring
    // mass_ back. Switching to static also zeroes both velocities.
    body_->SetType(t == RigidbodyType2D::Dynamic ? b2_dynamicBody : t == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody);
    world_->ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool s) {
    simulated_ = s;
    if (world_) world_->SetBodySimulated(*this, s);
}

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

// Box2D takes mass, centre and inertia together, so the world recomputes all three instead of one
// value being set here.
void Rigidbody2D::SetMass(float m) {
    mass_ = m;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetLinearDrag(float d) {
    linearDrag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

// On a live body, a change of the flag also makes Box2D zero the angular velocity.
void Rigidbody2D::SetFreezeRotation(bool f) {
    freezeRotation_ = f;
    if (!body_) return;
    body_->SetFixedRotation(f); // this resets the mass from the shapes, so the mass field is applied again
    world_->ApplyMass(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// Box2D ignores a velocity given to a static body; a non-zero one wakes a sleeping body.
void Rigidbody2D::SetVelocity(Vector2 v) {
    if (body_) body_->SetLinearVelocity(ToB2(v));
    else pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Applies to both branches, so a spin asked for while frozen is not kept for a later unfreeze.
    if (freezeRotation_) degreesPerSecond = 0;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    else pendingAngularVelocity_ = degreesPerSecond;
}

// With a body this is Box2D's pose, so a transform moved by code shows here only once the next
// step has synced it in.
Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

// Box2D does not wrap the angle, so a live body can report 540 after one and a half turns.
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().eulerAngles().z;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Without a body the force is dropped, not held back as a velocity is. The true argument wakes a
// sleeping body, and Box2D ignores both calls unless the body is dynamic. On 1 kg, an impulse of 2
// changes the speed by 2 m/s at once, while a force of 2 over a 0.02 s step adds 0.04 m/s.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    // GetWorldVector rotates without translating: at 90 degrees, (1, 0) becomes (0, 1).
    const b2Vec2 w = body_->GetWorldVector(ToB2(force));
    AddForce({w.x, w.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// There is one target slot, so a later call before the step replaces the earlier target.
void Rigidbody2D::MovePosition(Vector2 p) {
    if (!world_) return;
    moveTarget_ = p;
    hasMove_ = true;
    world_->QueueMove(*this);
}

// Fields bind straight to the members and bypass the setters; the velocities are properties
// because their accessors choose between the body and the pending values.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_).Doc("Dynamic (moved by forces), Kinematic (moved by code) or Static");
    t.Field("simulated", &Rigidbody2D::simulated_).Doc("False takes the body out of the simulation where it is: its contacts exit and it makes no new ones");
    t.Field("gravityScale", &Rigidbody2D::gravityScale_).Doc("Multiplier of the world's gravity, default 1");
    t.Field("mass", &Rigidbody2D::mass_).Doc("Kilograms, default 1; the colliders' shapes only place the centre of mass and scale the inertia");
    t.Field("linearDrag", &Rigidbody2D::linearDrag_).Doc("Linear damping per second, default 0");
    t.Field("angularDrag", &Rigidbody2D::angularDrag_).Doc("Angular damping per second, default 0.05");
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation_).Doc("Keep the body from turning");
    t.Property<&Rigidbody2D::velocity, &Rigidbody2D::SetVelocity>("velocity").Doc("The body's velocity, in world units per second");
    t.Property<&Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity>("angularVelocity").Doc("Degrees per second, counter-clockwise positive; always 0 while rotation is frozen");
    t.Operation<&Rigidbody2D::SetSimulated>("SetSimulated").Doc("Takes the body into the physics world or out of it");
    t.Operation<&Rigidbody2D::SetBodyType>("SetBodyType").Doc("Sets bodyType");
    t.Operation<&Rigidbody2D::SetGravityScale>("SetGravityScale").Doc("Sets the gravity factor (1 the world's gravity)");
    t.Operation<&Rigidbody2D::MovePosition>("MovePosition").Doc("The body arrives at this world position (metres) at the next step, moving there rather than teleporting");
    t.Operation<&Rigidbody2D::WakeUp>("WakeUp").Doc("Wakes a resting body");
    // The lambda leaves mode at its default, Force; AddImpulse covers the other mode.
    t.Operation("AddForce", +[](Rigidbody2D& rb, Vector2 f) { rb.AddForce(f); }).Doc("Force in newtons over the next step, or an impulse in newton-seconds; at the centre of mass");
    t.Operation("AddImpulse", +[](Rigidbody2D& rb, Vector2 f) { rb.AddForce(f, ForceMode2D::Impulse); }).Doc("Adds an impulse at the centre (newton-seconds)");
    t.Operation("AddTorque", +[](Rigidbody2D& rb, float torque) { rb.AddTorque(torque); }).Doc("Newton-metres over the next step, or an angular impulse; counter-clockwise positive");
}

} // namespace Engine
