// SPDX-License-Identifier: MIT
#include "platform/animation/SkeletonAnimation.h"

#include "core/log/Log.h"
#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"
#include "platform/animation/SkeletonData.h"
#include "platform/render/Affine2D.h"
#include "platform/render/WorldCanvas.h"

#include <cmath>

namespace Engine {

// Poses and draws a rig of sprite parts while looping one of its animations. Resolve turns the
// names of parents and timeline parts into indices, and must run again whenever the rig or the
// animation name changes. Update only moves the loop's time; ComputePoses adds the timelines to
// the rest pose at that time and chains each part onto its parent. Draw then places these poses in
// the world and works out tints and alpha. The poses, offsets and alphas sit in buffers reused
// from call to call.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    skeletonData_ = std::move(data);
    Resolve();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    animationName_ = name;
    // Goes back to the start even when the name is the one already playing.
    time_ = 0;
    Resolve();
}

// Describe registers the members themselves, so values set through those fields bypass the setters
// and their Resolve.
void SkeletonAnimation::Awake() { Resolve(); }

void SkeletonAnimation::Resolve() {
    parents_.clear();
    timelineParts_.clear();
    animation_ = nullptr;
    if (!skeletonData_) return;
    const auto& parts = skeletonData_->parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        // An index of -1 means the rig's origin. The test below also catches a part that names
        // itself, since its index is then equal to i.
        int parent = parts[i].parent.empty() ? -1 : skeletonData_->FindPart(parts[i].parent);
        // A parent listed later (or missing) would be placed after its child: the part hangs on the origin instead.
        if (parent >= int(i) || (parent < 0 && !parts[i].parent.empty())) {
            Log::Errorf("SkeletonAnimation on \"{}\": part \"{}\" names parent \"{}\", which is not an earlier part",
                        gameObject().Path(), parts[i].name, parts[i].parent);
            parent = -1;
        }
        parents_.push_back(parent);
    }
    animation_ = skeletonData_->FindAnimation(animationName_);
    // With no animation found, the parents are still resolved, so the rig is drawn in its rest
    // pose.
    if (!animation_) return;
    // Keeps one entry per timeline, in the same order, so an index serves both lists. A timeline
    // with unordered keys or an unknown part gets -1 and is skipped later.
    for (const auto& tl : animation_->timelines)
        timelineParts_.push_back(KeysInOrder(tl.keys) ? skeletonData_->FindPart(tl.part) : -1);
}

void SkeletonAnimation::Update() {
    if (!animation_ || animation_->length <= 0) return;
    time_ = std::fmod(time_ + Time::deltaTime() * timeScale_, animation_->length);
    // A negative timeScale plays backwards, and fmod keeps the sign: with length 0.4, going from
    // 0.1 by -0.2 gives -0.1, which becomes 0.3.
    if (time_ < 0) time_ += animation_->length;
}

std::vector<Affine2D> SkeletonAnimation::PartPoses() const {
    std::vector<Affine2D> poses;
    ComputePoses(poses);
    return poses;
}

void SkeletonAnimation::ComputePoses(std::vector<Affine2D>& poses) const {
    poses.clear();
    if (!skeletonData_) return;
    const auto& parts = skeletonData_->parts;
    std::vector<Offset>& offsets = offsets_;
    offsets.assign(parts.size(), Offset{});
    if (animation_)
        for (size_t i = 0; i < animation_->timelines.size() && i < timelineParts_.size(); ++i) {
            const int part = timelineParts_[i];
            if (part < 0) continue;
            const auto& tl = animation_->timelines[i];
            const float v = EvaluateKeys(tl.keys, time_);
            // Several timelines may move the same part: rotations and positions add up, scales
            // multiply.
            Offset& o = offsets[size_t(part)];
            switch (tl.channel) {
            case SkeletonChannel::Rotation: o.rotation += v; break;
            case SkeletonChannel::X: o.x += v; break;
            case SkeletonChannel::Y: o.y += v; break;
            case SkeletonChannel::Scale: o.scale *= v; break;
            // Alpha does not affect placement; Draw applies it.
            case SkeletonChannel::Alpha: break;
            }
        }
    poses.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPart& p = parts[i];
        const Offset& o = offsets[i];
        const Affine2D local = Affine2D::FromTRS({p.position.x + o.x, p.position.y + o.y}, p.rotation + o.rotation,
                                                 {p.scale.x * o.scale, p.scale.y * o.scale});
        const int parent = i < parents_.size() ? parents_[i] : -1;
        // Parents come earlier in the list, so the parent's pose is already computed and includes
        // its own ancestors. A body at x 1 with a wing at x 0.1, both unrotated and unscaled, puts
        // the wing at 1.1.
        poses.push_back(parent >= 0 ? poses[size_t(parent)] * local : local);
    }
}

void SkeletonAnimation::Draw(WorldCanvas& canvas) const {
    if (!skeletonData_ || skeleton_.color.a <= 0) return;
    const Affine2D world = Affine2D::FromTransform(transform());
    ComputePoses(poses_);
    const std::vector<Affine2D>& poses = poses_;
    const auto& parts = skeletonData_->parts;
    std::vector<float>& alpha = alpha_;
    // Alpha starts at 1 and is multiplied per part. It is not passed on to children, so fading a
    // body leaves its wing visible.
    alpha.assign(parts.size(), 1.0f);
    if (animation_)
        for (size_t i = 0; i < animation_->timelines.size() && i < timelineParts_.size(); ++i)
            if (timelineParts_[i] >= 0 && animation_->timelines[i].channel == SkeletonChannel::Alpha)
                alpha[size_t(timelineParts_[i])] *= EvaluateKeys(animation_->timelines[i].keys, time_);
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part without a sprite draws nothing, but its pose still carries its children.
        if (!parts[i].sprite) continue;
        Color tint = skeleton_.color * parts[i].color;
        tint.a *= alpha[i];
        canvas.DrawSprite(*parts[i].sprite, world * poses[i], tint);
    }
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& t) {
    t.Base<Renderer2D>();
    t.Field("skeletonData", &SkeletonAnimation::skeletonData_).Doc("The rig drawn (a SkeletonData asset)");
    t.Field("animationName", &SkeletonAnimation::animationName_).Doc("The rig's animation played in a loop; empty: the rest pose");
    t.Field("timeScale", &SkeletonAnimation::timeScale_).Doc("Speed of the animation, 1 as authored");
    t.Operation("SetAnimationName", +[](SkeletonAnimation& s, std::string n) { s.SetAnimationName(n); }).Doc("Switches to another named animation of the rig, from its start; an unknown name holds the rest pose");
}

} // namespace Engine
