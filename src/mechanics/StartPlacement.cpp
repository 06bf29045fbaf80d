// SPDX-License-Identifier: MIT
#include "mechanics/StartPlacement.h"

#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

void StartPlacement::Awake() {
    Engine::Transform& t = transform();
    parent_ = t.parent();
    position_ = t.position();
    rotation_ = t.rotation();
}

void StartPlacement::Restore() {
    Engine::Transform& t = transform();
    // A parent destroyed since (a platform that carried the object away) leaves it at the scene's root.
    t.SetParent(parent_.Get(), true);
    t.SetPositionAndRotation(position_, rotation_);
    if (auto* body = GetComponent<Engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void StartPlacement::Describe(Engine::TypeBuilder<StartPlacement>& t) {
    t.Operation<&StartPlacement::Restore>("Restore").Doc("Puts the object back where it stood at the start, at rest");
}

} // namespace Mechanics
