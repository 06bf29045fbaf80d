// SPDX-License-Identifier: MIT
#include "platform/physics2d/PhysicsTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/ParticleEmitter2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine {

// Makes the 2D physics components known to the type registry, each under the name that scene data
// uses for it. The names are plain strings apart from the C++ types, so renaming a class leaves
// content intact, while changing a string breaks content that holds the old one.
void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<Collider2D>("Collider2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<EdgeCollider2D>("EdgeCollider2D");
    registry.Register<ParticleEmitter2D>("ParticleEmitter2D");
}

} // namespace Engine
