// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Quaternion.h"
#include "core/registry/TypeBuilderFwd.h"
#include "core/math/Rect.h"

namespace Engine {
class Image;
}

namespace Mechanics::Pointer {

class PointerTarget;
class PointerUser;

/// An on-screen arrow from the user towards an off-screen target: it sits at the border of its parent rectangle
/// in that direction, keeps its icon upright, pops in, and removes itself when its lifetime ends or when its place
/// falls inside the rectangle (the target is in view).
class Pointer : public Engine::Component {
public:
    /// Pop in (and, with a lifetime, pop out) by scaling.
    bool useAnimation = true;
    /// Child image showing the target's icon; kept upright.
    Engine::Ref<Engine::Image> icon;
    /// What the pointer points from; set by the manager.
    Engine::Ref<PointerUser> user;
    /// Seconds of the pop-in and pop-out scalings.
    float animationDuration = 0.5f;
    /// Seconds until the pointer removes itself; 0 or less: no limit.
    float lifeTime = 3;
    /// Screen pixels between the pointer and the target's screen position, back towards the user.
    float offset = 100;

    PointerTarget* Target() const { return target.Get(); }
    /// Stores the target and shows its icon.
    void SetTarget(PointerTarget* value);

    void Start() override;
    void Update() override { Place(); }
    void OnDestroy() override;

    static void Describe(Engine::TypeBuilder<Pointer>& t);

private:
    /// Points from the user to the target, at the target's screen place pulled back by offset and clamped into
    /// the parent rectangle; a place inside the rectangle on both axes removes the pointer.
    void Place();

    Engine::Ref<PointerTarget> target;
    Engine::Rect rectParent;
    Engine::Quaternion initIconRotation;
};

} // namespace Mechanics::Pointer
