// SPDX-License-Identifier: MIT
#include "core/tween/Ease.h"

#include "core/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kTwoPi = 2 * Mathf::PI;

float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1 - Power(2 - 2 * t, n) / 2;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Amplitude a >= 1 and period p; s is the phase that makes the curve start and end on its rest value.
struct ElasticShape {
    float a;
    float p;
    float s;
    ElasticShape(float amplitude, float period, float defaultPeriod) {
        p = period > 0 ? period : defaultPeriod;
        a = amplitude < 1 ? 1 : amplitude;
        // asin(1) is pi / 2: the common amplitude of 1 needs no asin per call.
        s = a == 1 ? p / 4 : p / kTwoPi * std::asin(1 / a);
    }
    // The decaying wave a * 2^(10u) * sin((u - s) * 2pi / p) for u <= 0.
    float Wave(float u) const { return a * std::exp2(10 * u) * std::sin((u - s) * kTwoPi / p); }
};

float InElastic(float t, float amp, float period) { return -ElasticShape(amp, period, 0.3f).Wave(t - 1); }
float OutElastic(float t, float amp, float period) {
    const ElasticShape e(amp, period, 0.3f);
    return e.a * std::exp2(-10 * t) * std::sin((t - e.s) * kTwoPi / e.p) + 1;
}
float InOutElastic(float t, float amp, float period) {
    const ElasticShape e(amp, period, 0.45f);
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * e.Wave(u);
    return 0.5f * e.a * std::exp2(-10 * u) * std::sin((u - e.s) * kTwoPi / e.p) + 1;
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float InOutBack(float t, float s) {
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * u * u * ((k + 1) * u - k);
    }
    const float u = 2 * t - 2;
    return 0.5f * (u * u * ((k + 1) * u + k) + 2);
}

// The Flash family. With n = max(1, round(overshoot)) flashes and the warped clock u = t^(2^period)
// (period clamped to [-1, 1]; > 0 packs the flashes towards the end), the swing
// w(u) = (1 - cos((2n - 1) pi u)) / 2 runs 0 -> 1 -> 0 ... -> 1, reaching the end n times and falling back
// n - 1 times. The value is lo(u) + (hi(u) - lo(u)) * w(u) between a trough line lo and a peak line hi:
// Flash lo = 0, hi = 1 (constant amplitude); InFlash lo = 0, hi = u (growing); OutFlash lo = u, hi = 1
// (shrinking); InOutFlash lo = max(0, 2u - 1), hi = min(1, 2u) (growing to the middle, then shrinking).
float FlashEase(Ease ease, float t, float overshoot, float period) {
    const int n = overshoot < 1.5f ? 1 : static_cast<int>(std::lround(overshoot));
    const float u = std::pow(t, std::exp2(Mathf::Clamp(period, -1, 1)));
    const float w = (1 - std::cos(static_cast<float>(2 * n - 1) * kPi * u)) / 2;
    float lo = 0;
    float hi = 1;
    switch (ease) {
        case Ease::InFlash: hi = u; break;
        case Ease::OutFlash: lo = u; break;
        case Ease::InOutFlash:
            lo = std::fmax(0.0f, 2 * u - 1);
            hi = std::fmin(1.0f, 2 * u);
            break;
        default: break;
    }
    return lo + (hi - lo) * w;
}

} // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Clamping here keeps every end point exact, whatever rounding the closed forms carry.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InElastic: return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic: return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack: return InBack(t, overshootOrAmplitude);
        case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack: return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashEase(ease, t, overshootOrAmplitude, period);
    }
    return t;
}

} // namespace Engine
