// SPDX-License-Identifier: MIT
#include "mechanics/RigidbodyController.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/RequiredComponent.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

using Engine::Rigidbody2D;

// Lets bound events drive the object's 2D body. Each Apply method gets the body from Rigidbody(),
// directly or through its overload, and does nothing when that is null; the values come from the
// two public fields or from an argument. Rigidbody() looks the component up on first use and again
// whenever the stored reference has gone null, so no Start is needed. The cached reference is
// mutable because this lookup is const.
Rigidbody2D* RigidbodyController::Rigidbody() const {
    if (Rigidbody2D* body = rigidbody.Get()) return body;
    rigidbody = GetComponent<Rigidbody2D>();
    return rigidbody.Get();
}

// Replaces the body's present velocity and ignores the object's rotation.
void RigidbodyController::ApplyVelocity() {
    if (Rigidbody2D* body = Rigidbody()) body->SetVelocity(velocity);
}

void RigidbodyController::ApplyRelativeVelocity() {
    if (Rigidbody2D* body = Rigidbody()) {
        // The rotation is applied in three dimensions and z is then dropped. With the object
        // turned 90 degrees about z, a velocity of (2, 0) becomes (0, 2).
        const Engine::Vector3 world = transform().rotation() * Engine::Vector3{velocity.x, velocity.y, 0};
        body->SetVelocity({world.x, world.y});
    }
}

// Reads the velocity field as a force, so it adds to the body's motion instead of replacing it.
void RigidbodyController::ApplyForceByVelocity() {
    if (Rigidbody2D* body = Rigidbody()) body->AddForce(velocity);
}

void RigidbodyController::ApplyRelativeForceByVelocity() {
    if (Rigidbody2D* body = Rigidbody()) body->AddRelativeForce(velocity);
}

void RigidbodyController::ApplyTorque(float torque) {
    if (Rigidbody2D* body = Rigidbody()) body->AddTorque(torque);
}

void RigidbodyController::ApplyTorque() { ApplyTorque(angularVelocity); }

// Sets the spin to value whatever it was before; the configured angularVelocity field stays
// unchanged.
void RigidbodyController::ApplyAngularVelocity(float value) {
    if (Rigidbody2D* body = Rigidbody()) body->SetAngularVelocity(value);
}

void RigidbodyController::ApplyAngularVelocity() { ApplyAngularVelocity(angularVelocity); }

void RigidbodyController::Describe(Engine::TypeBuilder<RigidbodyController>& t) {
    using C = RigidbodyController;
    t.Field("velocity", &C::velocity).Doc("A velocity (metres per second) or a force (newtons), as the operation says");
    t.Field("angularVelocity", &C::angularVelocity).Doc("An angular velocity (degrees per second) or a torque (newton-metres), as the operation says");
    t.Property("Rigidbody", &C::Rigidbody).Doc("The object's body, looked up again once the one found before is destroyed; null without one");
    t.Operation<&C::ApplyVelocity>("ApplyVelocity").Doc("Sets the body's velocity to the given one (world units per second)");
    t.Operation<&C::ApplyRelativeVelocity>("ApplyRelativeVelocity").Doc("Sets the velocity to `velocity` turned from the object's axes into the world's (rotation only)");
    t.Operation<&C::ApplyForceByVelocity>("ApplyForceByVelocity").Doc("Pushes the body with a force of the given vector times its mass (newtons)");
    t.Operation<&C::ApplyRelativeForceByVelocity>("ApplyRelativeForceByVelocity").Doc("Adds `velocity` as a force in the body's own axes");
    // Both overloads are registered under one name. The lambdas select the overload, since the
    // bare method name would be ambiguous, and the unary plus turns each into a function pointer.
    t.Operation("ApplyTorque", +[](C& c) { c.ApplyTorque(); }).Doc("Turns the body with a torque (newton-metres; without an argument the configured one)");
    t.Operation("ApplyTorque", +[](C& c, float torque) { c.ApplyTorque(torque); }).Doc("Turns the body with a torque (newton-metres; without an argument the configured one)");
    t.Operation("ApplyAngularVelocity", +[](C& c) { c.ApplyAngularVelocity(); }).Doc("Sets the body's spin (degrees per second; without an argument the configured one)");
    t.Operation("ApplyAngularVelocity", +[](C& c, float value) { c.ApplyAngularVelocity(value); }).Doc("Sets the body's spin (degrees per second; without an argument the configured one)");
    // Has the content check report a missing body, which the operations themselves pass over
    // silently.
    RequireOnObject<Rigidbody2D>(t);
}

} // namespace Mechanics
