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
    return length > 1e-5f ? v / length : Vector2{};
}
} // namespace

void Bird::Awake() {
    rigidbody = GetComponent<Engine::Rigidbody2D>();
    initParent = transform().parent();
}

void Bird::JumpRight() { Jump(jumpDirection, 1); }

void Bird::JumpLeft() { Jump({-jumpDirection.x, jumpDirection.y}, -1); }

void Bird::Jump(Vector2 direction, float facing) {
    Engine::Rigidbody2D* body = rigidbody.Get();
    if (!body) return;
    body->SetVelocity(Normalize(direction) * jumpPower);

    Engine::Transform& t = transform();
    Vector3 scale = t.localScale();
    scale.x = facing * std::fabs(scale.x);
    t.SetLocalScale(scale);

    // Turning by the difference to the target tilt lands on exactly +-jumpAngle whatever the bird's tilt was.
    const float tilt = t.eulerAngles().z;
    t.Rotate({0, 0, facing * jumpAngle - tilt});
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
    t.Field("jumpDirection", &Bird::jumpDirection);
    t.Field("jumpPower", &Bird::jumpPower);
    t.Field("jumpAngle", &Bird::jumpAngle);
    t.Field("skeletonAnimation", &Bird::skeletonAnimation);
    t.Operation<&Bird::JumpLeft>("JumpLeft");
    t.Operation<&Bird::JumpRight>("JumpRight");
    t.Operation<&Bird::SetColorAlpha>("SetColorAlpha");
    t.Operation<&Bird::ResetParent>("ResetParent");
    Mechanics::RequireOnObject<Engine::Rigidbody2D>(t);
}

} // namespace World::Characters
