// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Ease.h"

namespace Animations {

/// One turn of a RotationKeys cycle: a relative turn about the world Z axis.
struct RotationKey {
    /// Seconds of scaled time before the turn starts, default 0.
    float delay = 0;
    /// Degrees added about the Z axis to the orientation the target has when the key runs.
    float angle = 0;
    /// Seconds the turn lasts, default 0.
    float time = 0;
    /// The turn's curve, default linear.
    Engine::Ease ease = Engine::Ease::Linear;
    /// Fired when the turn ends; filled at run time.
    Engine::BoundEvent<> OnComplete;

    /// Starts the turn of transform. It adds each frame's increment, so turns that overlap on one transform add up.
    void Do(Engine::Transform& transform);
    /// The component whose keys these are; a turn that ends after it was destroyed completes nothing.
    void SetOwner(Engine::Component* owner) { owner_ = owner; }

    static void Describe(Engine::TypeBuilder<RotationKey>& t);

private:
    void Complete() { OnComplete.Invoke(); }

    Engine::Ref<Engine::Component> owner_;
};

} // namespace Animations
