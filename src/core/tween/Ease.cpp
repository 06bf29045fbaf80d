// SPDX-License-Identifier: MIT
#include "core/tween/Ease.h"

#include "core/tween/EaseCurve.h"

namespace Engine {

// Builds a curve for a single evaluation; code sampling repeatedly can keep an EaseCurve and save
// the setup.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    return EaseCurve(ease, overshootOrAmplitude, period).Evaluate(t);
}

} // namespace Engine
