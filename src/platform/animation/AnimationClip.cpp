// SPDX-License-Identifier: MIT
#include "platform/animation/AnimationClip.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length);
    t.Field("wrapMode", &AnimationClip::wrapMode);
}

} // namespace Engine
