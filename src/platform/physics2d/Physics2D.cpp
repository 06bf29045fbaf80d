// SPDX-License-Identifier: MIT
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/PhysicsWorld.h"

namespace Engine {

// Forwards static 2D physics calls to the PhysicsWorld service, which each call looks up again
// instead of keeping a pointer. With no world present, queries return a default RaycastHit2D,
// gravity() returns (0, -9.81) and SetGravity drops its value.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    const PhysicsWorld* w = Service<PhysicsWorld>();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    const PhysicsWorld* w = Service<PhysicsWorld>();
    return w ? w->OverlapPoint(point, layerMask) : RaycastHit2D{};
}

Vector2 Physics2D::gravity() {
    const PhysicsWorld* w = Service<PhysicsWorld>();
    return w ? w->gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 g) {
    if (PhysicsWorld* w = Service<PhysicsWorld>()) w->SetGravity(g);
}

} // namespace Engine
