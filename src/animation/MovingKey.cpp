// SPDX-License-Identifier: MIT
#include "animation/MovingKey.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

namespace Animations {

// Starts a tween from the target's present position to a destination fixed at that moment, then
// passes it to Run, which adds the delay, the curve and the completion callback.
void MovingKey::Do(Engine::Transform& transform) {
    // With no live point the target's own position is the destination, so the key still takes its
    // delay and time and still completes.
    const Engine::Vector3 to = point.Get() ? point->position() : transform.position();
    Run(Engine::Tweens::MoveTo(transform, to, time));
}

void MovingKey::Describe(Engine::TypeBuilder<MovingKey>& t) {
    t.Field("delay", &MovingKey::delay).Doc("Seconds of scaled time waited before the move");
    t.Field("point", &MovingKey::point).Doc("Where to move: its world position, read when the key starts");
    t.Field("time", &MovingKey::time).Doc("Seconds of scaled time the move takes");
    t.Field("ease", &MovingKey::ease).Doc("The tween's curve, default linear");
}

} // namespace Animations
