// SPDX-License-Identifier: MIT
#include "mechanics/CameraController.h"

#include "core/object/SceneObject.h"
#include "core/time/Time.h"
#include "core/object/Transform.h"
#include "core/math/Mathf.h"
#include "core/registry/TypeBuilder.h"
#include "mechanics/RequiredComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Game::Control {

using Engine::Vector3;

Engine::SceneObject* CameraController::FollowTarget() const {
    Engine::Transform* t = followTarget.Get();
    return t ? &t->gameObject() : nullptr;
}

void CameraController::SetFollowTarget(Engine::SceneObject* target) {
    if (target) followTarget = &target->transform();
}

void CameraController::Awake() { camera = GetComponent<Engine::Camera>(); }

void CameraController::ComputeExtent() {
    const float size = camera->orthographicSize();
    // The orthographic size is half the view's height, so it serves as extent.y directly: size 5
    // on a 1920 x 1080 screen gives an extent of about (8.89, 5).
    extent = {size * float(Engine::Screen::width()) / float(Engine::Screen::height()), size};
}

void CameraController::Start() {
    if (!camera) return;
    // Kept as the basis of every fit. FitView overwrites the camera's own size, so starting from
    // that would pile one fit on another.
    configuredSize_ = camera->orthographicSize();
    FitView();
}

// Sets the size from configuredSize_ first, then shrinks it to the rectangle's width and after
// that its height. ComputeExtent follows each change because the next test, and later FitBounds,
// read extent.
void CameraController::FitView() {
    fittedWidth_ = Engine::Screen::width();
    fittedHeight_ = Engine::Screen::height();
    const float aspect = float(fittedWidth_) / float(fittedHeight_);
    const bool widened = referenceAspect > 0 && aspect < referenceAspect;
    widened_ = widened;
    // Widening holds the half-width at configuredSize_ * referenceAspect. With 5, a reference of
    // 0.5625 and an aspect of 0.45 the size becomes 6.25, and 6.25 * 0.45 is 2.8125, the same as 5
    // * 0.5625. Otherwise the configured size is put back, undoing an earlier fit.
    if (widened || camera->orthographicSize() != configuredSize_)
        camera->SetOrthographicSize(widened ? configuredSize_ * referenceAspect / aspect : configuredSize_);
    ComputeExtent();
    if (!HasBounds()) return;
    const Vector3 min = minFollowAnchor->position();
    const Vector3 max = maxFollowAnchor->position();
    if (2 * extent.x > max.x - min.x) {
        // The view's width is 2 * size * aspect, solved here for size: a rectangle 16 wide at
        // aspect 1.6 gives 5.
        camera->SetOrthographicSize((max.x - min.x) / camera->aspect() * 0.5f);
        ComputeExtent();
    }
    // Works on the extent left by the width fit, so it can only shrink the view further and the
    // width still fits.
    if (!widened && 2 * extent.y > max.y - min.y) {
        camera->SetOrthographicSize((max.y - min.y) * 0.5f);
        ComputeExtent();
    }
}

void CameraController::Update() {
    // configuredSize_ stays 0 until Start has read it from a camera, which holds the refit back
    // until there is a size to fit from.
    if (camera && configuredSize_ > 0 && (Engine::Screen::width() != fittedWidth_ || Engine::Screen::height() != fittedHeight_))
        FitView();
    // Following comes before the bounds, so the frame ends with the view corrected; in the other
    // order the follow step could carry it out again.
    if (followTarget) FollowOnFixedTime();
    if (HasBounds()) FitBounds();
}

void CameraController::FollowOnFixedTime() {
    Engine::Transform* target = followTarget.Get();
    if (!camera || !target) return;
    Engine::Transform& self = camera->transform();
    // z is part of the goal, so followOffset.z sets how far the camera stands from the target's
    // plane.
    const Vector3 goal = target->position() + followOffset;
    // The clamp stops a long frame from overshooting: at followSpeed 5 a frame of 0.02 s covers a
    // tenth of the remaining way, and one of 0.2 s or more lands on the goal.
    const float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * followSpeed);
    self.SetPosition(Vector3::Lerp(self.position(), goal, t));
}

void CameraController::FitBounds() {
    // Update has tested the anchors already, but this is also a registered operation that can be
    // called by itself.
    if (!camera || !HasBounds()) return;
    const Vector3 min = minFollowAnchor->position();
    const Vector3 max = maxFollowAnchor->position();
    Engine::Transform& self = camera->transform();
    const Vector3 p = self.position();
    const float loX = p.x - extent.x, hiX = p.x + extent.x;
    const float loY = p.y - extent.y, hiY = p.y + extent.y;

    // How far the view sticks out, with its sign, subtracted at the end. For a rectangle from x 0
    // to 20, extent.x 5 and p.x 3, loX is -2, so dx is -2 and the camera moves to 5.
    float dx = 0;
    if (max.x - min.x < 2 * extent.x) dx = p.x - (max.x + min.x) * 0.5f;
    else if (loX < min.x) dx = loX - min.x;
    else if (hiX > max.x) dx = hiX - max.x;

    // For a widened view too tall for a rectangle with its floor at 0, extent.y 8 and p.y 3 give
    // loY -5, and the camera moves up to 8.
    float dy = 0;
    // A view widened for a tall screen rests on the rectangle's floor: what it shows beyond is sky, not the
    // underside of the level.
    if (max.y - min.y < 2 * extent.y) dy = widened_ ? loY - min.y : p.y - (max.y + min.y) * 0.5f;
    else if (hiY > max.y) dy = hiY - max.y;
    else if (loY < min.y) dy = loY - min.y;

    self.SetPosition({p.x - dx, p.y - dy, p.z});
}

void CameraController::Describe(Engine::TypeBuilder<CameraController>& t) {
    t.Field("followTarget", &CameraController::followTarget).Doc("The transform followed; none means no following");
    t.Field("followOffset", &CameraController::followOffset).Doc("Added to the target's world position to give the camera's goal; default (0, 0, 0)");
    t.Field("followSpeed", &CameraController::followSpeed).Doc("Rate of the follow easing per second; default 5");
    t.Field("minFollowAnchor", &CameraController::minFollowAnchor).Doc("Its world position is the bottom-left corner of the allowed view rectangle");
    t.Field("maxFollowAnchor", &CameraController::maxFollowAnchor).Doc("Its world position is the top-right corner of the allowed view rectangle");
    t.Field("referenceAspect", &CameraController::referenceAspect).Doc("Width over height of the screen the orthographic size was chosen for; on a narrower screen the view widens to show as much; 0 (the default) turns it off");
    t.Property<&CameraController::FollowTarget, &CameraController::SetFollowTarget>("FollowTarget").Doc("The object that owns followTarget, or null");
    t.Operation<&CameraController::Disable>("Disable").Doc("Switches the controller off; the camera stays where it is");
    t.Operation<&CameraController::FollowOnFixedTime>("FollowOnFixedTime").Doc("One step towards the target's position plus the offset, all three axes, by deltaTime x followSpeed");
    t.Operation<&CameraController::FitBounds>("FitBounds").Doc("Moves the camera so its view lies inside the anchors' rectangle, or centres it on an axis where the rectangle is narrower than the view");
    Mechanics::RequireOnObject<Engine::Camera>(t);
}

} // namespace Game::Control
