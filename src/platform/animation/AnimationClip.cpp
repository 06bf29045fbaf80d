// SPDX-License-Identifier: MIT
#include "platform/animation/AnimationClip.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Registers the fields of clips and curves, and maps the ever-growing time a clip has played onto
// a time within its length, at which its curves are then read.
void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& t) {
    t.Field("path", &AnimationCurve::path).Doc("The animated object below the animated one (\"\" for itself, \"Wing/Tip\" for a grandchild)");
    t.Field("property", &AnimationCurve::property).Doc("The value the curve writes (position.x, position.y, rotation, scale.x, ...)");
    t.Field("keys", &AnimationCurve::keys).Doc("The curve's keyframes, in time order");
}

float AnimationClip::Wrap(double played) const {
    // Keeps fmod from dividing by zero and clamp from getting an upper bound below its lower one.
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Once: return float(std::clamp(played, 0.0, double(length)));
    // With length 1, 2.5 played reads 0.5, and exactly 1 is already the start again.
    case WrapMode::Loop: return float(std::fmod(std::max(played, 0.0), double(length)));
    case WrapMode::PingPong: {
        // A cycle runs there and back: with length 1, 3.25 played leaves 1.25, which is past the
        // turn and reads 0.75.
        const double cycle = std::fmod(std::max(played, 0.0), 2.0 * length);
        return float(cycle <= length ? cycle : 2.0 * length - cycle);
    }
    }
    return 0;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length).Doc("The clip's length in seconds");
    t.Field("wrapMode", &AnimationClip::wrapMode).Doc("What happens after length: Once (hold the last pose), Loop or PingPong");
    t.Field("curves", &AnimationClip::curves).Doc("The animated values");
}

} // namespace Engine
