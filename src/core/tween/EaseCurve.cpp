// SPDX-License-Identifier: MIT
#include "core/tween/EaseCurve.h"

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

// Amplitude a >= 1, phase s (which makes the curve start and end on its rest value) and w = 2 pi / period.
// The decaying wave a * 2^(10u) * sin((u - s) w) for u <= 0.
float Wave(float u, float a, float s, float w) { return a * std::exp2(10 * u) * std::sin((u - s) * w); }
float InElastic(float t, float a, float s, float w) { return -Wave(t - 1, a, s, w); }
float OutElastic(float t, float a, float s, float w) { return a * std::exp2(-10 * t) * std::sin((t - s) * w) + 1; }
float InOutElastic(float t, float a, float s, float w) {
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * Wave(u, a, s, w);
    return 0.5f * a * std::exp2(-10 * u) * std::sin((u - s) * w) + 1;
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
// k: the overshoot already scaled by 1.525.
float InOutBack(float t, float k) {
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
// swings is 2n - 1 and warp 2^period.
float FlashEase(Ease ease, float t, float swings, float warp) {
    const float u = std::pow(t, warp);
    const float w = (1 - std::cos(swings * kPi * u)) / 2;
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

EaseCurve::EaseCurve(Ease ease, float overshootOrAmplitude, float period)
    : ease_(ease), k0_(overshootOrAmplitude) {
    switch (ease) {
        case Ease::InOutBack: k0_ = overshootOrAmplitude * 1.525f; break;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            const float p = period > 0 ? period : ease == Ease::InOutElastic ? 0.45f : 0.3f;
            k0_ = overshootOrAmplitude < 1 ? 1 : overshootOrAmplitude;
            k1_ = p / kTwoPi * std::asin(1 / k0_);
            k2_ = kTwoPi / p;
            break;
        }
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            const int n = overshootOrAmplitude < 1.5f ? 1 : static_cast<int>(std::lround(overshootOrAmplitude));
            k0_ = static_cast<float>(2 * n - 1);
            k1_ = std::exp2(Mathf::Clamp(period, -1, 1));
            break;
        }
        default: break;
    }
}

float EaseCurve::Evaluate(float t) const {
    // Clamping here keeps every end point exact, whatever rounding the closed forms carry.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease_) {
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
        case Ease::InElastic: return InElastic(t, k0_, k1_, k2_);
        case Ease::OutElastic: return OutElastic(t, k0_, k1_, k2_);
        case Ease::InOutElastic: return InOutElastic(t, k0_, k1_, k2_);
        case Ease::InBack: return InBack(t, k0_);
        case Ease::OutBack: return OutBack(t, k0_);
        case Ease::InOutBack: return InOutBack(t, k0_);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashEase(ease_, t, k0_, k1_);
    }
    return t;
}

} // namespace Engine
