// SPDX-License-Identifier: MIT
#include "animation/MotionKey.h"

namespace Animations {

void MotionKey::Run(Engine::TweenHandle tween) {
    // The record lives in its owner's list: the callback reaches it only while the owner exists.
    tween.SetEase(ease).SetDelay(delay).OnComplete([this, owner = owner_] {
        if (!owner.WasSet() || owner.Get()) Complete();
    });
}

} // namespace Animations
