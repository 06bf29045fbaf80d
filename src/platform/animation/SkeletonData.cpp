// SPDX-License-Identifier: MIT
#include "platform/animation/SkeletonData.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace Engine {

// Binds the rig's data members to their names in scene data and finds animations and parts by
// name. Both lookups scan their list in order, so the first of two equal names wins.
// SkeletonAnimation calls them when it resolves names, not for each pose.
void SkeletonPart::Describe(TypeBuilder<SkeletonPart>& t) {
    t.Field("name", &SkeletonPart::name);
    t.Field("parent", &SkeletonPart::parent);
    t.Field("sprite", &SkeletonPart::sprite);
    t.Field("position", &SkeletonPart::position);
    t.Field("rotation", &SkeletonPart::rotation);
    t.Field("scale", &SkeletonPart::scale);
    t.Field("color", &SkeletonPart::color);
}

void SkeletonTimeline::Describe(TypeBuilder<SkeletonTimeline>& t) {
    t.Field("part", &SkeletonTimeline::part);
    t.Field("channel", &SkeletonTimeline::channel);
    t.Field("keys", &SkeletonTimeline::keys);
}

void SkeletonAnimationData::Describe(TypeBuilder<SkeletonAnimationData>& t) {
    t.Field("name", &SkeletonAnimationData::name);
    t.Field("length", &SkeletonAnimationData::length);
    t.Field("timelines", &SkeletonAnimationData::timelines);
}

// The result points into animations, so adding or removing entries can leave it dangling.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// The index is also the part's place in drawing order, which lets a caller check that a parent
// comes before its child.
int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return int(i);
    return -1;
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& t) {
    t.Field("parts", &SkeletonData::parts);
    t.Field("animations", &SkeletonData::animations);
}

} // namespace Engine
