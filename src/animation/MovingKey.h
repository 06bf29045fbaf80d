// SPDX-License-Identifier: MIT
#pragma once

#include "animation/MotionKey.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Animations {

/// One move of a MovingKeys cycle: to where a point stands when the move starts.
struct MovingKey : MotionKey {
    /// Where to move: its world position, read when the key starts.
    Engine::Ref<Engine::Transform> point;

    /// Starts the move of transform's world position.
    void Do(Engine::Transform& transform);

    static void Describe(Engine::TypeBuilder<MovingKey>& t);
};

} // namespace Animations
