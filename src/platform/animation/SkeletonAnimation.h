// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Renderer2D.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SkeletonData;
struct SkeletonAnimationData;

/// The pose state of one drawn rig; its tint multiplies every part.
struct Skeleton {
    Color color = Color::White();
};

/// Draws a rig data asset (sprite parts on parent parts, each with a local pose) and plays one of its named
/// looping animations, chosen in scene data, on scaled time times timeScale.
class SkeletonAnimation : public Renderer2D {
public:
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const std::shared_ptr<SkeletonData>& skeletonData() const { return skeletonData_; }
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    const std::string& animationName() const { return animationName_; }
    /// Switches to another named animation of the rig, from its start; an unknown name holds the rest pose.
    void SetAnimationName(const std::string& name);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    /// Seconds into the current animation's loop.
    float animationTime() const { return time_; }

    /// Each part's placement in the object's own space at the current time, in part order.
    std::vector<Affine2D> PartPoses() const;

    void Awake() override;
    void Update() override;
    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<SkeletonAnimation>& t);

private:
    void Resolve();
    /// Fills poses (in part order) as PartPoses answers them, reusing the buffers' memory.
    void ComputePoses(std::vector<Affine2D>& poses) const;
    struct Offset {
        float rotation = 0, x = 0, y = 0, scale = 1;
    };

    std::shared_ptr<SkeletonData> skeletonData_;
    std::string animationName_;
    float timeScale_ = 1;
    Skeleton skeleton_;
    // Run time: names resolved once per rig and animation.
    const SkeletonAnimationData* animation_ = nullptr;
    std::vector<int> parents_;
    std::vector<int> timelineParts_;
    float time_ = 0;
    // Scratch memory kept between draws, so a frame that draws the rig allocates nothing.
    mutable std::vector<Offset> offsets_;
    mutable std::vector<Affine2D> poses_;
    mutable std::vector<float> alpha_;
};

} // namespace Engine
