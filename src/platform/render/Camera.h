// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Material;
template <class T>
class TypeBuilder;

/// An orthographic 2D camera looking down -z at the world: it draws the objects of the layers in its culling
/// mask into its viewport of the screen. Several cameras draw in order of depth.
class Camera : public Component {
public:
    /// Half the view's height in world units, default 5.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    /// View width / view height: the screen's aspect times the viewport's.
    float aspect() const;
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    /// Cameras with a lower depth draw first. Default 0.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    /// Bit i set draws layer i; default every layer.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t m) { cullingMask_ = m; }
    /// The part of the screen drawn into, in viewport units (0 to 1 from the bottom-left); default all of it.
    Rect viewport() const { return viewport_; }
    void SetViewport(Rect r) { viewport_ = r; }
    /// The camera's viewport in screen pixels.
    Rect pixelRect() const;
    /// The full-screen pass the finished frame goes through, or null for none.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    /// World point to screen pixels (origin bottom-left, y up); z is the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Screen pixels to the world point on the plane z = 0 (the z of the argument is ignored).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World point to viewport units: (0, 0) bottom-left, (1, 1) top-right of the camera's view.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    /// The enabled camera on a live object tagged "MainCamera", else the first live enabled camera, else null.
    static Camera* main();
    /// The current run's live cameras, in creation order.
    static std::span<Camera* const> allCameras();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& t);

private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
    float depth_ = 0;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    Rect viewport_{0, 0, 1, 1};
    std::shared_ptr<Material> material_;
};

} // namespace Engine
