// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Renderer2D.h"

#include <memory>
#include <string>

namespace Engine {

class SkeletonData;

/// The pose state of one drawn rig; its tint multiplies every part.
struct Skeleton {
    Color color = Color::White();
};

/// Draws a rig data asset (sprite parts on parent parts, each with a local pose) and plays one of its named
/// looping animations, chosen in scene data.
class SkeletonAnimation : public Renderer2D {
public:
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const std::string& animationName() const { return animationName_; }
    /// Switches to another named animation of the rig, from its start; an unknown name holds the rest pose.
    void SetAnimationName(const std::string& name);

    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<SkeletonAnimation>& t);

private:
    std::shared_ptr<SkeletonData> skeletonData_;
    std::string animationName_;
    float timeScale_ = 1;
    Skeleton skeleton_;
};

} // namespace Engine
