// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/InlineFunction.h"

namespace Engine {

/// The callables of a tween used once each: the getter when it starts, the completion callback when it ends.
/// Kept beside, not inside, its TweenRecord so a frame's pass reads less memory.
struct TweenCallbacks {
    /// Reads the target's current value, packed.
    InlineFunction<void(float*), 32> getter;
    InlineFunction<void(), 32> onComplete;

    void Reset() {
        getter.Reset();
        onComplete.Reset();
    }
};

} // namespace Engine
