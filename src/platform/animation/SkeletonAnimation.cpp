// SPDX-License-Identifier: MIT
#include "platform/animation/SkeletonAnimation.h"

#include "core/registry/TypeBuilder.h"
#include "platform/animation/SkeletonData.h"

namespace Engine {

void SkeletonData::Describe(TypeBuilder<SkeletonData>&) {}

void SkeletonAnimation::SetAnimationName(const std::string& name) { animationName_ = name; }

void SkeletonAnimation::Draw(WorldCanvas&) const {}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& t) {
    t.Base<Renderer2D>();
    t.Field("skeletonData", &SkeletonAnimation::skeletonData_);
    t.Field("animationName", &SkeletonAnimation::animationName_);
    t.Field("timeScale", &SkeletonAnimation::timeScale_);
    t.Operation("SetAnimationName", +[](SkeletonAnimation& s, std::string n) { s.SetAnimationName(n); });
}

} // namespace Engine
