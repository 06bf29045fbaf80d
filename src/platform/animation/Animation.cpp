// SPDX-License-Identifier: MIT
#include "platform/animation/Animation.h"

#include "core/Time.h"
#include "core/registry/TypeBuilder.h"
#include "platform/animation/AnimationClip.h"

namespace Engine {

void Animation::Play() {
    playing_ = clip_ != nullptr;
    time_ = 0;
}

void Animation::Stop() { playing_ = false; }

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::Update() {
    if (!playing_) return;
    time_ += updateMode_ == AnimationUpdateMode::Real ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::clip_);
    t.Field("playAutomatically", &Animation::playAutomatically_);
    t.Field("updateMode", &Animation::updateMode_);
    t.Operation("Play", &Animation::Play);
    t.Operation("Stop", &Animation::Stop);
}

} // namespace Engine
