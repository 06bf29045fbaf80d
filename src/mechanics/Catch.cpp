// SPDX-License-Identifier: MIT
#include "mechanics/Catch.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"
#include "core/tween/Tweens.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Mechanics {

using Engine::Transform;
using Engine::Vector3;

// World-space goal in which an axis switched off keeps the object's present coordinate: from (1,
// 2, 3) to a point at (7, 8, 9) with positionZ off gives (7, 8, 3). It dereferences catchPoint, so
// the caller must have checked it, as CatchTransform does.
Vector3 Catch::GenerateCatchPosition(const Transform& trans) const {
    const Vector3 own = trans.position();
    const Vector3 to = catchPoint->position();
    return {positionX ? to.x : own.x, positionY ? to.y : own.y, positionZ ? to.z : own.z};
}

Vector3 Catch::GenerateCatchLocalPosition(const Transform& trans) const {
    const Vector3 own = trans.localPosition();
    // Zero is the catch point itself in its own local space, so this goal is right only once the
    // object has been parented to it.
    return {positionX ? 0 : own.x, positionY ? 0 : own.y, positionZ ? 0 : own.z};
}

void Catch::CatchTransform(Transform* trans) {
    Transform* point = catchPoint.Get();
    if (!trans || !point) return;
    if (localCatch) {
        // Parenting comes first because the local goal is measured in the point's space. Keeping
        // the world placement lets the object slide from where it is instead of jumping.
        trans->SetParent(point, true);
        if (position) Engine::Tweens::MoveLocalTo(*trans, GenerateCatchLocalPosition(*trans), duration);
    } else if (position) {
        Engine::Tweens::MoveTo(*trans, GenerateCatchPosition(*trans), duration);
    }
    if (rotation) {
        // The point's rotation is read once, so a point that turns later is not followed. SetLink
        // ends the tween with the object, whose bare pointer the callbacks hold.
        Engine::Tween::To([trans] { return trans->rotation(); }, [trans](Engine::Quaternion q) { trans->SetRotation(q); },
                          point->rotation(), duration)
            .SetLink(&trans->gameObject());
    }
}

void Catch::CatchCollider(Engine::Collider2D* collider) {
    // The catch point is tested before the body is touched; otherwise a body could leave the
    // simulation with nowhere to go.
    if (!collider || !catchPoint) return;
    if (Engine::Rigidbody2D* body = collider->attachedRigidbody()) body->SetSimulated(false);
    // The collider's own transform moves, which may be a child of the body's object;
    // CatchCollision moves the body's transform.
    CatchTransform(&collider->transform());
}

void Catch::CatchCollision(Engine::Collision2D* collision) {
    // A contact without a body is ignored, whereas CatchCollider still catches a collider that has
    // none.
    if (!collision || !collision->rigidbody || !catchPoint) return;
    collision->rigidbody->SetSimulated(false);
    CatchTransform(&collision->rigidbody->transform());
}

void Catch::Describe(Engine::TypeBuilder<Catch>& t) {
    t.Field("localCatch", &Catch::localCatch).Doc("True: the caught transform becomes a child of catchPoint and moves in its local space");
    t.Field("catchPoint", &Catch::catchPoint).Doc("Where caught objects go");
    t.Field("duration", &Catch::duration).Doc("Seconds of the position and rotation tweens");
    t.Field("position", &Catch::position).Doc("Whether the position is tweened at all");
    t.Field("positionX", &Catch::positionX).Doc("Whether a caught object takes the catch point's x");
    t.Field("positionY", &Catch::positionY).Doc("Whether a caught object takes the catch point's y");
    t.Field("positionZ", &Catch::positionZ).Doc("Whether a caught object takes the catch point's z");
    t.Field("rotation", &Catch::rotation).Doc("Whether the rotation is tweened to the catch point's");
    t.Operation<&Catch::CatchTransform>("CatchTransform").Doc("Moves a transform to the catch point and parents it there");
    t.Operation<&Catch::CatchCollider>("CatchCollider").Doc("Takes the collider's body, if any, out of the simulation, then catches the collider's transform");
    t.Operation<&Catch::CatchCollision>("CatchCollision").Doc("Takes the incoming body out of the simulation, then catches its transform");
}

} // namespace Mechanics
