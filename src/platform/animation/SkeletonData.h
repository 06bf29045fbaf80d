// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "core/registry/ValueType.h"
#include "platform/animation/Keyframe.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Sprite;
template <class T>
class TypeBuilder;

/// One part of a rig: a sprite placed on its parent part (or the rig's origin) by a local rest pose.
struct SkeletonPart {
    std::string name;
    /// The parent part's name, listed earlier; empty for the rig's origin.
    std::string parent;
    std::shared_ptr<Sprite> sprite;
    Vector2 position{};
    /// Degrees counter-clockwise.
    float rotation = 0;
    Vector2 scale{1, 1};
    Color color = Color::White();

    static void Describe(TypeBuilder<SkeletonPart>& t);
};

/// What a timeline moves on its part, added to (or, for scale, multiplying) the rest pose.
enum class SkeletonChannel { Rotation, X, Y, Scale, Alpha };

template <>
struct EnumNames<SkeletonChannel> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, SkeletonChannel> entries[] = {
        {"rotation", SkeletonChannel::Rotation}, {"x", SkeletonChannel::X}, {"y", SkeletonChannel::Y},
        {"scale", SkeletonChannel::Scale}, {"alpha", SkeletonChannel::Alpha}};
};

struct SkeletonTimeline {
    std::string part;
    SkeletonChannel channel = SkeletonChannel::Rotation;
    /// In time order.
    std::vector<Keyframe> keys;

    static void Describe(TypeBuilder<SkeletonTimeline>& t);
};

/// A named looping animation of a rig.
struct SkeletonAnimationData {
    std::string name;
    /// Seconds a loop lasts.
    float length = 1;
    std::vector<SkeletonTimeline> timelines;

    static void Describe(TypeBuilder<SkeletonAnimationData>& t);
};

/// A rig, a data asset: parts drawn in list order and named animations.
/// {"type": "SkeletonData", "parts": [{"name": "body", "sprite": {"asset": "sprites/body.png"}},
///  {"name": "wing", "parent": "body", "position": [0.1, 0.2]}], "animations": [{"name": "flap", "length": 0.4,
///  "timelines": [{"part": "wing", "channel": "rotation", "keys": [{"time": 0, "value": 0}, ...]}]}]}
class SkeletonData {
public:
    std::vector<SkeletonPart> parts;
    std::vector<SkeletonAnimationData> animations;

    /// The animation of that name, or null.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    /// The index of the part of that name, or -1.
    int FindPart(std::string_view name) const;

    static void Describe(TypeBuilder<SkeletonData>& t);
};

} // namespace Engine
