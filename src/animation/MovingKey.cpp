// SPDX-License-Identifier: MIT
#include "animation/MovingKey.h"

#include "core/tween/Tweens.h"

namespace Animations {

void MovingKey::Do(Engine::Transform& transform) {
    const Engine::Vector3 to = point.Get() ? point->position() : transform.position();
    // The record lives in its owner's list: the callback reaches it only while the owner exists.
    Engine::Tweens::MoveTo(transform, to, time)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete([this, owner = owner_] {
            if (!owner.WasSet() || owner.Get()) Complete();
        });
}

void MovingKey::Describe(Engine::TypeBuilder<MovingKey>& t) {
    t.Field("delay", &MovingKey::delay);
    t.Field("point", &MovingKey::point);
    t.Field("time", &MovingKey::time);
    t.Field("ease", &MovingKey::ease);
}

} // namespace Animations
