// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/ValueType.h"

#include <memory>

namespace Engine {

class AnimationClip;
template <class T>
class TypeBuilder;

/// Which clock an animation player follows: scaled game time (stops while the time scale is 0) or real time.
enum class AnimationUpdateMode { Scaled, Real };

template <>
struct EnumNames<AnimationUpdateMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, AnimationUpdateMode> entries[] = {{"Scaled", AnimationUpdateMode::Scaled},
                                                                                  {"Real", AnimationUpdateMode::Real}};
};

/// Plays an animation clip on its object: from the start whenever it is enabled (playAutomatically) or on Play().
class Animation : public Component {
public:
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> c) { clip_ = std::move(c); }
    AnimationUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimationUpdateMode m) { updateMode_ = m; }

    /// Plays the clip from its start.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animation>& t);

private:
    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    AnimationUpdateMode updateMode_ = AnimationUpdateMode::Scaled;
    // Run time.
    bool playing_ = false;
    double time_ = 0;
};

} // namespace Engine
