// SPDX-License-Identifier: MIT
#include "platform/animation/SkeletonData.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace Engine {

// Registers the rig's data types for loading and looks up animations and parts by name. Timelines
// and child parts refer to parts by name, so a player resolves these names to indices once and
// works with the indices from then on. Both lookups walk their list from the front, compare names
// exactly, and return the first match when a name occurs twice.
void SkeletonPart::Describe(TypeBuilder<SkeletonPart>& t) {
    t.Field("name", &SkeletonPart::name).Doc("The name timelines and children refer to");
    t.Field("parent", &SkeletonPart::parent).Doc("The parent part's name, listed earlier; empty for the rig's origin");
    t.Field("sprite", &SkeletonPart::sprite).Doc("The part's picture");
    t.Field("position", &SkeletonPart::position).Doc("Rest position on the parent part, in world units");
    t.Field("rotation", &SkeletonPart::rotation).Doc("Degrees counter-clockwise");
    t.Field("scale", &SkeletonPart::scale).Doc("Rest scale on the parent part");
    t.Field("color", &SkeletonPart::color).Doc("The part's tint");
}

void SkeletonTimeline::Describe(TypeBuilder<SkeletonTimeline>& t) {
    t.Field("part", &SkeletonTimeline::part).Doc("The name of the part the timeline moves");
    t.Field("channel", &SkeletonTimeline::channel).Doc("What the timeline moves: rotation, x, y or scale");
    t.Field("keys", &SkeletonTimeline::keys).Doc("The timeline's keyframes, in time order");
}

void SkeletonAnimationData::Describe(TypeBuilder<SkeletonAnimationData>& t) {
    t.Field("name", &SkeletonAnimationData::name).Doc("The name timelines and children refer to");
    t.Field("length", &SkeletonAnimationData::length).Doc("Seconds a loop of the animation lasts");
    t.Field("timelines", &SkeletonAnimationData::timelines).Doc("The parts' movements");
}

// The pointer leads into the animations list, so it holds only while that list stays unchanged; a
// player that keeps it must look it up again after a change.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// The index also gives the part's place in drawing order. An empty name is compared like any
// other, so a caller for whom empty means the origin must test for that first.
int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return int(i);
    return -1;
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& t) {
    t.Field("parts", &SkeletonData::parts).Doc("The rig's parts, drawn in list order");
    t.Field("animations", &SkeletonData::animations).Doc("The rig's named animations");
}

} // namespace Engine
