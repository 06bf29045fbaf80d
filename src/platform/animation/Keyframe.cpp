// SPDX-License-Identifier: MIT
#include "platform/animation/Keyframe.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Engine {

// Registers a keyframe's fields and reads a curve's value at a given time; EvaluateKeys relies on
// the order that KeysInOrder checks.
void Keyframe::Describe(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time).Doc("Seconds from the clip's start");
    t.Field("value", &Keyframe::value).Doc("The value at the key's time (world units, degrees or a scale factor)");
    t.Field("ease", &Keyframe::ease).Doc("The tween's curve, default linear");
}

float EvaluateKeys(std::span<const Keyframe> keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The two returns above ensure that it exists and has a key
    // before it. Keys 0 and 2 at times 0 and 1, linear, read 0.5 at t 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float f = span > 0 ? Evaluate(a.ease, (t - a.time) / span) : 1;
    return a.value + (b.value - a.value) * f;
}

bool KeysInOrder(std::span<const Keyframe> keys) {
    // Equal times pass; between other keys, such a pair makes the value jump to the later key's.
    return std::is_sorted(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace Engine
