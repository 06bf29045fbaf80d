// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"
#include "platform/animation/Keyframe.h"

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

/// What one curve of a clip drives on its object: an axis of the local position or scale ("scale" is x and y
/// together), the local rotation about z in degrees, a channel of the colour of its SpriteRenderer, ShapeRenderer
/// (fill), UI graphic or skeleton tint, or its own active flag (on at 0.5 and above).
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ, Rotation, Scale, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, Alpha, Active
};

template <>
struct EnumNames<AnimatedProperty> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, AnimatedProperty> entries[] = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},          {"scale.x", AnimatedProperty::ScaleX},
        {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
        {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},       {"color.a", AnimatedProperty::Alpha},
        {"active", AnimatedProperty::Active}};
};

/// One animated value: of the object at path below the animated one ("" for itself, "Wing/Tip" for a grandchild).
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    /// In time order.
    std::vector<Keyframe> keys;

    static void Describe(TypeBuilder<AnimationCurve>& t);
};

/// Keyframed curves over an object and its children, a data asset:
/// {"type": "AnimationClip", "length": 1, "wrapMode": "Loop", "curves": [{"path": "", "property": "position.y",
///  "keys": [{"time": 0, "value": 0, "ease": "OutQuad"}, {"time": 1, "value": 2}]}]}.
class AnimationClip {
public:
    /// Length in seconds.
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;

    /// The clip's own time for time played: clamped by Once, repeated by Loop, back and forth by PingPong.
    float Wrap(double played) const;

    static void Describe(TypeBuilder<AnimationClip>& t);
};

} // namespace Engine
