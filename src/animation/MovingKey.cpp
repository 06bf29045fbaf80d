// SPDX-License-Identifier: MIT
#include "animation/MovingKey.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

namespace Animations {

// Tweens the transform to its point's position, read before the delay runs out. Without a live
// point it tweens to where it already stands, so the key still completes.
void MovingKey::Do(Engine::Transform& transform) {
    const Engine::Vector3 to = point.Get() ? point->position() : transform.position();
    Run(Engine::Tweens::MoveTo(transform, to, time));
}

void MovingKey::Describe(Engine::TypeBuilder<MovingKey>& t) {
    t.Field("delay", &MovingKey::delay);
    t.Field("point", &MovingKey::point);
    t.Field("time", &MovingKey::time);
    t.Field("ease", &MovingKey::ease);
}

} // namespace Animations
