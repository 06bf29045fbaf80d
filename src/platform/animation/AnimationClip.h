// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// How a clip continues past its end.
enum class WrapMode { Once, Loop, PingPong };

template <>
struct EnumNames<WrapMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, WrapMode> entries[] = {
        {"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}};
};

/// Keyframed curves over an object and its children, a data asset ({"type": "AnimationClip", ...}).
class AnimationClip {
public:
    /// Length in seconds.
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;

    static void Describe(TypeBuilder<AnimationClip>& t);
};

} // namespace Engine
