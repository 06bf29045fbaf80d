// SPDX-License-Identifier: MIT
#include "core/tween/Tweens.h"

#include "core/object/SceneObject.h"
#include "core/tween/LinearPath.h"

namespace Engine::Tweens {

namespace {
// Builds each Transform shortcut from a getter, a setter and an end value given to Tween::To, then
// links the tween to the transform's object. The closures hold a bare Transform pointer that does
// not keep it alive, so the link is what stops writes once the object is gone. Where a setter
// needs the state at the start, it captures that on its first write and keeps it in the closure
// for later plays.
TweenHandle Linked(Transform& transform, TweenHandle h) { return h.SetLink(&transform.gameObject()); }
} // namespace

TweenHandle MoveTo(Transform& transform, Vector3 target, float duration) {
    Transform* t = &transform;
    return Linked(transform, Tween::To([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); },
                                       target, duration));
}

TweenHandle MoveLocalTo(Transform& transform, Vector3 target, float duration) {
    Transform* t = &transform;
    return Linked(transform, Tween::To([t] { return t->localPosition(); },
                                       [t](Vector3 p) { t->SetLocalPosition(p); }, target, duration));
}

TweenHandle RotateTo(Transform& transform, Vector3 eulerDeg, float duration, RotateMode mode) {
    Transform* t = &transform;
    switch (mode) {
        case RotateMode::Fast:
            // Tweening a quaternion drops whole turns: 360 on an axis is the same rotation as 0.
            return Linked(transform, Tween::To([t] { return t->rotation(); },
                                               [t](Quaternion q) { t->SetRotation(q); }, Quaternion::Euler(eulerDeg),
                                               duration));
        case RotateMode::FastBeyond360:
            // Each Euler angle is tweened as a plain number, so going from 0 to 720 passes 360 at
            // an eased fraction of one half.
            return Linked(transform, Tween::To([t] { return t->eulerAngles(); },
                                               [t](Vector3 e) { t->SetEulerAngles(e); }, eulerDeg, duration));
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: {
            // The tween runs over the added angles from zero; the rotation it adds to is taken at the first
            // write, which comes in the same step as the tween's start.
            const bool world = mode == RotateMode::WorldAxisAdd;
            return Linked(transform,
                          Tween::To([] { return Vector3{}; },
                                    [t, world, base = Quaternion{}, hasBase = false](Vector3 added) mutable {
                                        // Taken once only: reading the rotation again on later
                                        // writes would add the angles to an already turned object.
                                        // It also stays for later plays, so a Restart loop begins
                                        // again from the same base.
                                        if (!hasBase) {
                                            base = t->rotation();
                                            hasBase = true;
                                        }
                                        const Quaternion q = Quaternion::Euler(added);
                                        // The order of the product picks the axes: q on the left
                                        // turns about world axes, on the right about the object's
                                        // own.
                                        t->SetRotation(world ? q * base : base * q);
                                    },
                                    eulerDeg, duration));
        }
    }
    // Reached only for a value outside the enum; the default handle has generation 0, while
    // records begin at 1.
    return {};
}

TweenHandle RotateBy(Transform& transform, Vector3 deltaEulerDeg, float duration) {
    Transform* t = &transform;
    return Linked(transform, Tween::To([] { return Vector3{}; },
                                       [t, applied = Vector3{}](Vector3 turned) mutable {
                                           // The tween yields the total turned so far, so only the
                                           // difference is applied: totals of 30 and then 90
                                           // degrees turn by 30 and then 60. Storing the total
                                           // afterwards keeps the next difference right.
                                           t->Rotate(turned - applied);
                                           applied = turned;
                                       },
                                       deltaEulerDeg, duration));
}

TweenHandle ScaleTo(Transform& transform, float uniform, float duration) {
    return ScaleTo(transform, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle ScaleTo(Transform& transform, Vector3 scale, float duration) {
    Transform* t = &transform;
    return Linked(transform, Tween::To([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
                                       scale, duration));
}

TweenHandle PathTo(Transform& transform, std::vector<Vector3> waypoints, float duration) {
    Transform* t = &transform;
    // The path starts where the object is when the tween starts: its first write, in the same step.
    return Linked(transform, Tween::To([] { return 0.0f; },
                                       [t, path = LinearPath(std::move(waypoints)), begun = false](float f) mutable {
                                           // Without this flag every write would prepend another
                                           // point, the object's current position, and change the
                                           // path under the running tween.
                                           if (!begun) {
                                               path.PrependStart(t->position());
                                               begun = true;
                                           }
                                           // The tween runs from 0 to 1, so its value is the
                                           // fraction of the path to evaluate.
                                           t->SetPosition(path.Evaluate(f));
                                       },
                                       1.0f, duration));
}

} // namespace Engine::Tweens
