// SPDX-License-Identifier: MIT
#include "animation/RotationKey.h"

#include "core/math/Quaternion.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"

namespace Animations {

// Tweens a number from 0 to the key's angle and turns the target by the difference since the last
// step, so the target's starting orientation is never stored.
void RotationKey::Do(Engine::Transform& transform) {
    Engine::Transform* t = &transform;
    Run(Engine::Tween::To([] { return 0.0f; },
                          [t, applied = 0.0f](float turned) mutable {
                              // Multiplying on the left turns about the world's Z axis, not the
                              // target's own. For an angle of 90 with steps at 30, 50 and 90, the
                              // increments are 30, 20 and 40.
                              t->SetRotation(Engine::Quaternion::Euler(0, 0, turned - applied) * t->rotation());
                              applied = turned;
                          },
                          angle, time)
            .SetLink(&transform.gameObject()));
}

void RotationKey::Describe(Engine::TypeBuilder<RotationKey>& t) {
    t.Field("delay", &RotationKey::delay).Doc("Seconds of scaled time waited before the turn");
    t.Field("angle", &RotationKey::angle).Doc("Degrees added about the Z axis to the orientation the target has when the key runs");
    t.Field("time", &RotationKey::time).Doc("Seconds of scaled time the turn takes");
    t.Field("ease", &RotationKey::ease).Doc("The tween's curve, default linear");
}

} // namespace Animations
