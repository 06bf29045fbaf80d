// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/ValueType.h"

#include <memory>
#include <vector>

namespace Engine {

class AnimationClip;
struct AnimationCurve;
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
/// Each frame's Update writes every curve's value at the clip's time; a clip played Once holds its last pose and
/// stops. Curves whose path names no object below this one, or whose object lacks what they drive, are skipped.
class Animation : public Component {
public:
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> c) { clip_ = std::move(c); }
    AnimationUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimationUpdateMode m) { updateMode_ = m; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool p) { playAutomatically_ = p; }

    /// Plays the clip from its start.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds played since the start, on the chosen clock.
    double time() const { return time_; }

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animation>& t);

private:
    struct Binding {
        const AnimationCurve* curve;
        Ref<SceneObject> object;
    };
    void Bind();
    void Apply();

    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    AnimationUpdateMode updateMode_ = AnimationUpdateMode::Scaled;
    // Run time.
    bool playing_ = false;
    double time_ = 0;
    std::vector<Binding> bindings_;
    const AnimationClip* bound_ = nullptr;
};

} // namespace Engine
