// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Transform.h"
#include "core/math/Color.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/TweenOptions.h"

#include <utility>
#include <vector>

/// Shortcuts over Tween::To. Those on a Transform link the tween to its object, so it ends when the object is
/// destroyed.
namespace Engine::Tweens {

/// World position to target over duration seconds.
TweenHandle MoveTo(Transform& transform, Vector3 target, float duration);
/// Local position to target.
TweenHandle MoveLocalTo(Transform& transform, Vector3 target, float duration);
/// World rotation to eulerDeg (degrees), turning as mode says; with SetRelative the angles add to the start
/// (Fast, FastBeyond360). The AxisAdd modes always add the angles to the rotation the tween starts from.
TweenHandle RotateTo(Transform& transform, Vector3 eulerDeg, float duration, RotateMode mode = RotateMode::Fast);
/// Turns by deltaEulerDeg (degrees, local axes) by adding each frame's increment, so any number of them can run on
/// one transform at once and their turns add up. Meant for one play: a Restart loop turns back at each loop.
TweenHandle RotateBy(Transform& transform, Vector3 deltaEulerDeg, float duration);
/// Uniform local scale.
TweenHandle ScaleTo(Transform& transform, float uniform, float duration);
/// Per-axis local scale.
TweenHandle ScaleTo(Transform& transform, Vector3 scale, float duration);
/// Along straight segments from the world position at the start through each waypoint, at constant speed (the
/// eased fraction of the tween is the fraction of the path's length).
TweenHandle PathTo(Transform& transform, std::vector<Vector3> waypoints, float duration);

/// A colour through a getter/setter pair (a sprite's or a text's colour).
template <class Getter, class Setter>
TweenHandle ColorTo(Getter getter, Setter setter, Color target, float duration) {
    return Tween::To(std::move(getter), std::move(setter), target, duration);
}

/// Only the alpha of a colour through a getter/setter pair; the other channels are read back at each write so
/// a colour tween can run beside it.
template <class Getter, class Setter>
TweenHandle FadeTo(Getter getter, Setter setter, float alpha, float duration) {
    return Tween::To([getter]() mutable { return static_cast<Color>(getter()).a; },
                     [getter, setter](float a) mutable { setter(static_cast<Color>(getter()).WithAlpha(a)); },
                     alpha, duration);
}

} // namespace Engine::Tweens
