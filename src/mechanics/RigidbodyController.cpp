// SPDX-License-Identifier: MIT
#include "mechanics/RigidbodyController.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/RequiredComponent.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

using Engine::Rigidbody2D;

// Turns bound events into calls on the object's 2D body. Every operation fetches the body through
// Rigidbody(), which keeps the last one found and searches the object again only when that
// reference comes back empty, so a replacement for a destroyed body is picked up at the next call.
// The reference is mutable because this lookup is const yet refreshes it.
Rigidbody2D* RigidbodyController::Rigidbody() const {
    if (Rigidbody2D* body = rigidbody.Get()) return body;
    rigidbody = GetComponent<Rigidbody2D>();
    return rigidbody.Get();
}

void RigidbodyController::ApplyVelocity() {
    if (Rigidbody2D* body = Rigidbody()) body->SetVelocity(velocity);
}

void RigidbodyController::ApplyRelativeVelocity() {
    if (Rigidbody2D* body = Rigidbody()) {
        // Only the rotation is applied, so the object's scale and position do not alter the speed.
        // Turned by 90 degrees about z, a velocity of (2, 0) becomes (0, 2) in the world.
        const Engine::Vector3 world = transform().rotation() * Engine::Vector3{velocity.x, velocity.y, 0};
        body->SetVelocity({world.x, world.y});
    }
}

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

void RigidbodyController::ApplyAngularVelocity(float value) {
    if (Rigidbody2D* body = Rigidbody()) body->SetAngularVelocity(value);
}

void RigidbodyController::ApplyAngularVelocity() { ApplyAngularVelocity(angularVelocity); }

void RigidbodyController::Describe(Engine::TypeBuilder<RigidbodyController>& t) {
    using C = RigidbodyController;
    t.Field("velocity", &C::velocity);
    t.Field("angularVelocity", &C::angularVelocity);
    t.Property("Rigidbody", &C::Rigidbody);
    t.Operation<&C::ApplyVelocity>("ApplyVelocity");
    t.Operation<&C::ApplyRelativeVelocity>("ApplyRelativeVelocity");
    t.Operation<&C::ApplyForceByVelocity>("ApplyForceByVelocity");
    t.Operation<&C::ApplyRelativeForceByVelocity>("ApplyRelativeForceByVelocity");
    // Both overloads share one operation name and differ by their parameter; the lambdas pick the
    // overload, which a bare member pointer would leave ambiguous.
    t.Operation("ApplyTorque", +[](C& c) { c.ApplyTorque(); });
    t.Operation("ApplyTorque", +[](C& c, float torque) { c.ApplyTorque(torque); });
    t.Operation("ApplyAngularVelocity", +[](C& c) { c.ApplyAngularVelocity(); });
    t.Operation("ApplyAngularVelocity", +[](C& c, float value) { c.ApplyAngularVelocity(value); });
    RequireOnObject<Rigidbody2D>(t);
}

} // namespace Mechanics
