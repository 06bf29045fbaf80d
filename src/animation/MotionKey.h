// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"

namespace Animations {

/// What the keys of a KeyCycle share: when their tween starts, how long it lasts, its curve, and the event that
/// its end fires.
struct MotionKey {
    /// Seconds of scaled time before the tween starts, default 0.
    float delay = 0;
    /// Seconds the tween lasts, default 0.
    float time = 0;
    /// The tween's curve, default linear.
    Engine::Ease ease = Engine::Ease::Linear;
    /// Fired when the tween ends; filled at run time.
    Engine::BoundEvent<> OnComplete;

    /// The component whose keys these are; a tween that ends after it was destroyed completes nothing.
    void SetOwner(Engine::Component* owner) { owner_ = owner; }

protected:
    /// Gives the key's tween its delay and curve, and has its end invoke OnComplete.
    void Run(Engine::TweenHandle tween);

private:
    void Complete() { OnComplete.Invoke(); }

    Engine::Ref<Engine::Component> owner_;
};

} // namespace Animations
