// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

#include <cstdint>

namespace Engine {

/// The value types a tween can drive; the number is the count of floats it packs into.
enum class TweenValueKind : uint8_t { Float = 1, Vector2 = 2, Vector3 = 3, Color = 4, Quaternion = 5 };

/// Packs a tweenable value into up to four floats and back; defined for float, Vector2, Vector3, Color and
/// Quaternion.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr TweenValueKind kind = TweenValueKind::Float;
    static void Pack(float v, float* out) { out[0] = v; }
    static float Unpack(const float* in) { return in[0]; }
};

template <>
struct TweenValue<Vector2> {
    static constexpr TweenValueKind kind = TweenValueKind::Vector2;
    static void Pack(Vector2 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vector2 Unpack(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValue<Vector3> {
    static constexpr TweenValueKind kind = TweenValueKind::Vector3;
    static void Pack(Vector3 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static Vector3 Unpack(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValue<Color> {
    static constexpr TweenValueKind kind = TweenValueKind::Color;
    static void Pack(Color v, float* out) {
        out[0] = v.r;
        out[1] = v.g;
        out[2] = v.b;
        out[3] = v.a;
    }
    static Color Unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <>
struct TweenValue<Quaternion> {
    static constexpr TweenValueKind kind = TweenValueKind::Quaternion;
    static void Pack(Quaternion v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
        out[3] = v.w;
    }
    static Quaternion Unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

/// True for the value types Tween::To accepts.
template <class T>
concept Tweenable = requires(T v, float* out, const float* in) {
    TweenValue<T>::Pack(v, out);
    { TweenValue<T>::Unpack(in) };
};

} // namespace Engine
