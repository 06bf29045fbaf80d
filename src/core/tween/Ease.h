// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

/// The shape a tween maps its clock through. Scene data names them by their enumerator names.
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

template <>
struct EnumNames<Ease> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, Ease> entries[] = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash}, {"InFlash", Ease::InFlash}, {"OutFlash", Ease::OutFlash},
        {"InOutFlash", Ease::InOutFlash},
    };
};

/// Default overshoot of the Back eases (about 10 % past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased fraction for t in [0, 1]: a pure function, exactly 0 at t <= 0 and exactly 1 at t >= 1.
/// overshootOrAmplitude: Back's overshoot; Elastic's amplitude (below 1 reads as 1); the Flash family's number of
/// flashes (rounded, at least 1, so the default gives 2). period: Elastic's period in units of t (0 picks 0.3, or
/// 0.45 for InOutElastic); for the Flash family a weight in [-1, 1] packing the flashes towards the start (< 0) or
/// the end (> 0).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

} // namespace Engine
