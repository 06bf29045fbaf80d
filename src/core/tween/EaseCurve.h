// SPDX-License-Identifier: MIT
#pragma once

#include "core/tween/Ease.h"

namespace Engine {

/// An ease with its parameters and the constants they imply (Elastic's phase, Back's scaled overshoot, the Flash
/// family's count and warp) worked out once, so evaluating it per frame does only the curve's own arithmetic.
class EaseCurve {
public:
    EaseCurve() = default;
    /// The parameters mean what they mean for Evaluate.
    explicit EaseCurve(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

    /// The eased fraction for t: the same as Evaluate with this curve's ease and parameters.
    float Evaluate(float t) const;
    Ease ease() const { return ease_; }

private:
    Ease ease_ = Ease::OutQuad;
    /// Meaning by ease: Back k0 = overshoot; Elastic k0 = amplitude, k1 = phase, k2 = 2 pi / period;
    /// Flash k0 = 2n - 1 for n flashes, k1 = the clock's warp exponent.
    float k0_ = kDefaultOvershoot;
    float k1_ = 0;
    float k2_ = 0;
};

} // namespace Engine
