// SPDX-License-Identifier: MIT
#include "mechanics/PlatformAttaching.h"

#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace {
// The incoming body that may ride, or null for none or a kinematic one.
Engine::Rigidbody2D* Rider(const Engine::Collision2D* collision) {
    // Accepts a null collision, so both operations do nothing when called without one.
    Engine::Rigidbody2D* body = collision ? collision->rigidbody : nullptr;
    return body && body->bodyType() != Engine::RigidbodyType2D::Kinematic ? body : nullptr;
}
} // namespace

void PlatformAttaching::CollisionEnter2D(Engine::Collision2D* collision) {
    // The body's earlier parent is not remembered, so leaving the platform puts it at the scene
    // root and not back under that parent.
    if (Engine::Rigidbody2D* body = Rider(collision)) body->transform().SetParent(&transform(), true);
}

void PlatformAttaching::CollisionExit2D(Engine::Collision2D* collision) {
    Engine::Rigidbody2D* body = Rider(collision);
    // When a body reaches a second platform before leaving this one, its parent is already the
    // second. The comparison keeps this late exit from detaching it there.
    if (body && body->transform().parent() == &transform()) body->transform().SetParent(nullptr, true);
}

void PlatformAttaching::Describe(Engine::TypeBuilder<PlatformAttaching>& t) {
    t.Operation<&PlatformAttaching::CollisionEnter2D>("CollisionEnter2D").Doc("Makes the platform the parent of the incoming body's transform, keeping its world placement");
    t.Operation<&PlatformAttaching::CollisionExit2D>("CollisionExit2D").Doc("Moves the incoming body's transform back to the scene root if the platform is still its parent");
}
