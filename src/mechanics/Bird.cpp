// SPDX-License-Identifier: MIT
#include "mechanics/Bird.h"

#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"
#include "mechanics/RequiredComponent.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <cmath>

namespace World::Characters {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// Shorter directions than this have no meaningful heading and give no velocity.
Vector2 Normalize(Vector2 v) {
    const float length = v.Magnitude();
    // The test also keeps a zero vector from being divided by its length, which would put NaN into
    // the body's velocity.
    return length > 1e-5f ? v / length : Vector2{};
}
} // namespace

void Bird::Awake() {
    rigidbody = GetComponent<Engine::Rigidbody2D>();
    // Read once, so later reparenting does not change where ResetParent takes the bird.
    initParent = transform().parent();
}

void Bird::JumpRight() { Jump(jumpDirection, 1); }

// Only x is negated, so both jumps rise alike: (1, 2) becomes (-1, 2).
void Bird::JumpLeft() { Jump({-jumpDirection.x, jumpDirection.y}, -1); }

void Bird::Jump(Vector2 direction, float facing) {
    Engine::Rigidbody2D* body = rigidbody.Get();
    if (!body) return;
    // Only the heading of direction counts: (3, 4) and (6, 8) both give a velocity of (3, 4) at
    // jumpPower 5.
    body->SetVelocity(Normalize(direction) * jumpPower);

    Engine::Transform& t = transform();
    Vector3 scale = t.localScale();
    // fabs drops the sign left by the previous jump; without it a second left jump in a row would
    // turn the bird back to the right. The size is kept, so -0.5 becomes 0.5 on a right jump.
    scale.x = facing * std::fabs(scale.x);
    t.SetLocalScale(scale);

    // Turning by the difference to the target tilt lands on exactly +-jumpAngle whatever the bird's tilt was.
    const float tilt = t.eulerAngles().z;
    // It does not matter whether a left tilt reads as -10 or 350: for a target of 10 the turn is
    // 20 or -340, which end in the same pose.
    t.Rotate({0, 0, facing * jumpAngle - tilt});
    // The spin runs against the tilt. At jumpAngle 10 the bird is level after one second if
    // nothing else turns it, and then tips the other way.
    body->SetAngularVelocity(-facing * jumpAngle);
}

void Bird::SetColorAlpha(float alpha) {
    Engine::SkeletonAnimation* rig = skeletonAnimation.Get();
    if (!rig) return;
    Engine::Ref<Engine::SkeletonAnimation> ref(rig);
    // Linked to the rig's object, so the fade ends with it; the reads check the rig all the same.
    Engine::Tweens::FadeTo([ref] { return ref ? ref->skeleton().color : Engine::Color{}; },
                           [ref](Engine::Color c) {
                               if (ref) ref->skeleton().color = c;
                           },
                           alpha, 0.1f)
        .SetLink(&rig->gameObject());
}

void Bird::ResetParent() { transform().SetParent(initParent.Get(), true); }

void Bird::Describe(Engine::TypeBuilder<Bird>& t) {
    t.Field("jumpDirection", &Bird::jumpDirection).Doc("Direction of a right jump; a left jump mirrors its x. Default (0, 0), which makes a jump stop the bird");
    t.Field("jumpPower", &Bird::jumpPower).Doc("Speed of a jump, world units per second; default 5");
    t.Field("jumpAngle", &Bird::jumpAngle).Doc("Tilt after a jump in degrees, and the spin back in degrees per second; default 10");
    t.Field("skeletonAnimation", &Bird::skeletonAnimation).Doc("The rig that draws the bird; SetColorAlpha fades its tint");
    t.Operation<&Bird::JumpLeft>("JumpLeft").Doc("Jumps up and to the left (jumpDirection mirrored), with the tap sound");
    t.Operation<&Bird::JumpRight>("JumpRight").Doc("Jumps up and to the right along jumpDirection, with the tap sound");
    t.Operation<&Bird::SetColorAlpha>("SetColorAlpha").Doc("Fades the rig's tint alpha to alpha over 0.1 s of game time");
    t.Operation<&Bird::ResetParent>("ResetParent").Doc("Returns the bird to the parent it was created under (the scene root if none), keeping its world placement");
    Mechanics::RequireOnObject<Engine::Rigidbody2D>(t);
}

} // namespace World::Characters
