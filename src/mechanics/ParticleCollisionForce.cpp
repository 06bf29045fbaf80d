// SPDX-License-Identifier: MIT
#include "mechanics/ParticleCollisionForce.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

// Turns each particle hit into a push on the body that was struck, while objects without a body
// are only logged.
void ParticleCollisionForce::OnParticleCollision(Engine::SceneObject& other) {
    if (auto* body = other.GetComponent<Engine::Rigidbody2D>()) {
        const Engine::Vector3 up = transform().up();
        // Dropping z weakens a tilted push: up (0, 0.6, 0.8) with force 5 gives (0, 3).
        body->AddForce(Engine::Vector2{up.x, up.y} * force);
    }
    Engine::Log::Debug(other.name());
}

void ParticleCollisionForce::Describe(Engine::TypeBuilder<ParticleCollisionForce>& t) {
    t.Field("force", &ParticleCollisionForce::force).Doc("Newtons along the up axis");
}

} // namespace Mechanics
