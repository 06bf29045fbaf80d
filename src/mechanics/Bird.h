// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Rigidbody2D;
class SkeletonAnimation;
} // namespace Engine

namespace World::Characters {

/// The player's bird: a jump replaces its body's velocity, turns it to face the jump, tilts it nose up and sets
/// it spinning back. It needs a Rigidbody2D on its own object; without one the jumps do nothing.
class Bird : public Engine::Component {
public:
    /// Direction of a right jump; a left jump mirrors its x. Default (0, 0), which makes a jump stop the bird.
    Engine::Vector2 jumpDirection;
    /// Speed of a jump, world units per second; default 5.
    float jumpPower = 5;
    /// Tilt after a jump in degrees, and the spin back in degrees per second; default 10.
    float jumpAngle = 10;
    /// The rig that draws the bird; SetColorAlpha fades its tint.
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;

    /// Takes the body and the parent the bird starts under.
    void Awake() override;

    void JumpLeft();
    void JumpRight();
    /// Fades the rig's tint alpha to alpha over 0.1 s of game time.
    void SetColorAlpha(float alpha);
    /// Returns the bird to the parent it was created under (the scene root if none), keeping its world placement.
    void ResetParent();

    static void Describe(Engine::TypeBuilder<Bird>& t);

private:
    /// Velocity from a direction scaled to jumpPower, facing sign +1 (right) or -1 (left).
    void Jump(Engine::Vector2 direction, float facing);

    Engine::Ref<Engine::Rigidbody2D> rigidbody;
    Engine::Ref<Engine::Transform> initParent;
};

} // namespace World::Characters
