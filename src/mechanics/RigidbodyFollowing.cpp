// SPDX-License-Identifier: MIT
#include "mechanics/RigidbodyFollowing.h"

#include "core/log/Log.h"
#include "core/math/VectorFormat.h"
#include "core/registry/TypeBuilder.h"
#include "mechanics/RequiredComponent.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

// Moves the object's own 2D body to a target's x and y on each physics step, ignoring the target's
// z. Start looks the body up once and FixedUpdate relies on that reference, skipping the step
// while body or target is null.
void RigidbodyFollowing::Start() { rigidbody = GetComponent<Engine::Rigidbody2D>(); }

void RigidbodyFollowing::FixedUpdate() {
    Engine::Rigidbody2D* body = rigidbody.Get();
    if (!body || !target) return;
    const Engine::Vector3 to = target->position();
    body->MovePosition({to.x, to.y});
    Engine::Log::Debugf("{}", body->velocity());
}

void RigidbodyFollowing::Describe(Engine::TypeBuilder<RigidbodyFollowing>& t) {
    t.Field("target", &RigidbodyFollowing::target).Doc("The transform followed");
    RequireOnObject<Engine::Rigidbody2D>(t);
}

} // namespace Mechanics
