// SPDX-License-Identifier: MIT
#include "platform/animation/AnimationClip.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Describes clips and their curves for scene data, and maps a growing play time onto the clip's
// own range.
void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& t) {
    t.Field("path", &AnimationCurve::path);
    t.Field("property", &AnimationCurve::property);
    t.Field("keys", &AnimationCurve::keys);
}

float AnimationClip::Wrap(double played) const {
    // Keeps fmod from dividing by zero, which would yield NaN.
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Once: return float(std::clamp(played, 0.0, double(length)));
    case WrapMode::Loop: return float(std::fmod(std::max(played, 0.0), double(length)));
    case WrapMode::PingPong: {
        // One cycle runs there and back: with a length of 2, a played time of 3 lies on the way
        // back and gives 4 - 3 = 1. Negative times count as 0.
        const double cycle = std::fmod(std::max(played, 0.0), 2.0 * length);
        return float(cycle <= length ? cycle : 2.0 * length - cycle);
    }
    }
    return 0;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length);
    t.Field("wrapMode", &AnimationClip::wrapMode);
    t.Field("curves", &AnimationClip::curves);
}

} // namespace Engine
