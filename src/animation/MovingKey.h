// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Ease.h"

namespace Animations {

/// One move of a MovingKeys cycle: to where a point stands when the move starts.
struct MovingKey {
    /// Seconds of scaled time before the move starts, default 0.
    float delay = 0;
    /// Where to move: its world position, read when the key starts.
    Engine::Ref<Engine::Transform> point;
    /// Seconds the move lasts, default 0.
    float time = 0;
    /// The move's curve, default linear.
    Engine::Ease ease = Engine::Ease::Linear;
    /// Fired when the move ends; filled at run time.
    Engine::BoundEvent<> OnComplete;

    /// Starts the move of transform's world position; its end invokes OnComplete unless owner (when set) is gone.
    void Do(Engine::Transform& transform);
    /// The component whose keys these are; a move that ends after it was destroyed completes nothing.
    void SetOwner(Engine::Component* owner) { owner_ = owner; }

    static void Describe(Engine::TypeBuilder<MovingKey>& t);

private:
    void Complete() { OnComplete.Invoke(); }

    Engine::Ref<Engine::Component> owner_;
};

} // namespace Animations
