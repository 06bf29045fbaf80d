// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/Ease.h"

#include <span>

namespace Engine {

template <class T>
class TypeBuilder;

/// One key of a curve: a value at a time, and the ease from it to the next key (Linear by default).
struct Keyframe {
    /// Seconds from the clip's start.
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;

    static void Describe(TypeBuilder<Keyframe>& t);
};

/// The curve through keys (in time order) at time t: the first key's value before it, the last key's after it,
/// between two keys the earlier one's ease from its value to the later one's. No keys read 0.
float EvaluateKeys(std::span<const Keyframe> keys, float t);

/// Whether keys are in time order; clips and rigs with keys out of order are refused when bound.
bool KeysInOrder(std::span<const Keyframe> keys);

} // namespace Engine
