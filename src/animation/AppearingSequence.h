// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/SceneObject.h"
#include "core/math/Vector3.h"
#include "core/registry/TypeBuilderFwd.h"

#include <vector>

namespace Animations {

/// Pops its objects into view one after another, each growing from nothing to the scale it had when the component
/// was created, and can shrink them away in the same staggered order. Tweens run on scaled time.
class AppearingSequence : public Engine::Component {
public:
    /// Seconds before the first object's tween, default 1.
    float delay = 1;
    /// Seconds added to the delay for each following object, default 0.2.
    float timeSpace = 0.2f;
    /// Seconds each object's tween lasts, default 0.5.
    float duration = 0.5f;
    /// The objects, in order; the list must not grow after the component is created.
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    /// Play Appear at the first frame, default false.
    bool autoAppear = false;

    /// Every object to scale 0 at once, then each grows back to its initial scale in turn.
    void Appear();
    /// Each object shrinks to scale 0 in turn, from whatever scale it has.
    void Disappear();

    /// Takes each object's initial scale.
    void Awake() override;
    void Start() override;

    static void Describe(Engine::TypeBuilder<AppearingSequence>& t);

private:
    /// Each object's local scale when the component was created, by index.
    std::vector<Engine::Vector3> initScales;
};

} // namespace Animations
