// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Rigidbody2D;
}

namespace Mechanics {

/// Entry points for bound events that set or add velocity, force, torque and angular velocity on the object's
/// own body. Forces and torques act over the next physics step; without a body every operation does nothing.
class RigidbodyController : public Engine::Component {
public:
    /// A velocity (metres per second) or a force (newtons), as the operation says.
    Engine::Vector2 velocity;
    /// An angular velocity (degrees per second) or a torque (newton-metres), as the operation says.
    float angularVelocity = 0;

    /// The object's body, looked up again once the one found before is destroyed; null without one.
    Engine::Rigidbody2D* Rigidbody() const;

    void ApplyVelocity();
    /// Sets the velocity to `velocity` turned from the object's axes into the world's (rotation only).
    void ApplyRelativeVelocity();
    void ApplyForceByVelocity();
    /// Adds `velocity` as a force in the body's own axes.
    void ApplyRelativeForceByVelocity();
    void ApplyTorque(float torque);
    void ApplyTorque();
    void ApplyAngularVelocity(float angularVelocity);
    void ApplyAngularVelocity();

    static void Describe(Engine::TypeBuilder<RigidbodyController>& t);

private:
    mutable Engine::Ref<Engine::Rigidbody2D> rigidbody;
};

} // namespace Mechanics
