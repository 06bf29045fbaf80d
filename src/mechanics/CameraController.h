// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {
class Camera;
}

namespace Game::Control {

/// Drives the level's orthographic camera: each frame it eases towards a followed transform plus an offset, then
/// pushes the view back inside the rectangle of two anchors. At its first frame it shrinks the view, if needed, so
/// that it fits inside that rectangle. Needs a Camera on its own object; without one it does nothing.
class CameraController : public Engine::Component {
public:
    /// The transform followed; none means no following.
    Engine::Ref<Engine::Transform> followTarget;
    /// Added to the target's world position to give the camera's goal; default (0, 0, 0).
    Engine::Vector3 followOffset;
    /// Rate of the follow easing per second; default 5.
    float followSpeed = 5;
    /// Its world position is the bottom-left corner of the allowed view rectangle.
    Engine::Ref<Engine::Transform> minFollowAnchor;
    /// Its world position is the top-right corner of the allowed view rectangle.
    Engine::Ref<Engine::Transform> maxFollowAnchor;

    /// The object that owns followTarget, or null.
    Engine::SceneObject* FollowTarget() const;
    /// Follows target's transform from now on; null leaves the target unchanged.
    void SetFollowTarget(Engine::SceneObject* target);

    /// Switches the controller off; the camera stays where it is.
    void Disable() { SetEnabled(false); }
    /// One step towards the target's position plus the offset, all three axes, by deltaTime x followSpeed.
    void FollowOnFixedTime();
    /// Moves the camera so its view lies inside the anchors' rectangle, or centres it on an axis where the
    /// rectangle is narrower than the view.
    void FitBounds();

    void Awake() override;
    /// Width over height of the screen the scene's orthographic size was chosen for; 0 (the default) turns the
    /// widening off. On a screen narrower than this (a tall phone) the view grows until it shows as much width
    /// as on that screen, and the height fit is left out, so the level's sides are never cut off; a view then
    /// taller than the anchors' rectangle rests on its bottom edge.
    float referenceAspect = 0;

    /// Measures the view and shrinks it to fit the anchors' rectangle.
    void Start() override;
    void Update() override;

    static void Describe(Engine::TypeBuilder<CameraController>& t);

private:
    /// Half-width and half-height of the view from the orthographic size and the screen's proportions.
    void ComputeExtent();
    bool HasBounds() const { return minFollowAnchor && maxFollowAnchor; }

    Engine::Ref<Engine::Camera> camera;
    /// The first-frame fit from the configured size, for the screen's current size.
    void FitView();

    // Measured at the first frame and again whenever the screen's size changes (a resized window or a turned
    // phone), from the size the scene configured.
    Engine::Vector2 extent;
    float configuredSize_ = 0;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    bool widened_ = false;
};

} // namespace Game::Control
