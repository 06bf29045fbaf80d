// SPDX-License-Identifier: MIT
#pragma once

#include "animation/MotionKey.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Animations {

/// One turn of a RotationKeys cycle: a relative turn about the world Z axis.
struct RotationKey : MotionKey {
    /// Degrees added about the Z axis to the orientation the target has when the key runs.
    float angle = 0;

    /// Starts the turn of transform. It adds each frame's increment, so turns that overlap on one transform add up.
    void Do(Engine::Transform& transform);

    static void Describe(Engine::TypeBuilder<RotationKey>& t);
};

} // namespace Animations
