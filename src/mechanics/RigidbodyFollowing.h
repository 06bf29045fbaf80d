// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Rigidbody2D;
}

namespace Mechanics {

/// Moves the object's body onto a target's position every physics step (arriving at the next step) and logs the
/// body's velocity.
class RigidbodyFollowing : public Engine::Component {
public:
    /// The transform followed.
    Engine::Ref<Engine::Transform> target;

    /// Takes the object's body.
    void Start() override;
    void FixedUpdate() override;

    static void Describe(Engine::TypeBuilder<RigidbodyFollowing>& t);

private:
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
};

} // namespace Mechanics
