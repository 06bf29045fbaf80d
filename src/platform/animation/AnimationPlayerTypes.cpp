// SPDX-License-Identifier: MIT
#include "platform/animation/AnimationPlayerTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"

namespace Engine {

// Registers the types of clips, players and skeletons under the names by which data refers to
// them, as in "type": "AnimationClip". Changing one of these strings therefore breaks content that
// uses the old name, even though the C++ type stays the same.
void RegisterAnimationPlayerTypes(TypeRegistry& registry) {
    registry.Register<Keyframe>("Keyframe");
    registry.Register<AnimationCurve>("AnimationCurve");
    registry.Register<AnimationClip>("AnimationClip");
    registry.Register<Animation>("Animation");
    registry.Register<SkeletonPart>("SkeletonPart");
    registry.Register<SkeletonTimeline>("SkeletonTimeline");
    registry.Register<SkeletonAnimationData>("SkeletonAnimationData");
    registry.Register<SkeletonData>("SkeletonData");
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
}

} // namespace Engine
