// SPDX-License-Identifier: MIT
#include "platform/render/Camera.h"

#include "core/frame/Runtime.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

// Converts points between world, viewport units and screen pixels, and keeps the runtime's list of
// live cameras. Screen conversions go through viewport units, with pixelRect giving the pixel
// area; the camera's rotation plays no part. OnEnable and OnDisable maintain the list that
// allCameras and main read. A view without positive height has aspect 1, which avoids a division
// by zero.
float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 p = transform().position();
    // Size 5 and aspect 2 give a view 20 by 10 units; with the camera at x 0, world x 5 becomes (5
    // + 10) / 20 = 0.75. Size and aspect must be non-zero, as both end up in a divisor.
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {(world.x - p.x + halfW) / (2 * halfW), (world.y - p.y + halfH) / (2 * halfH), world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 p = transform().position();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // Undoes the mapping above in x and y: 0.75 becomes 0.5 of the half width. Depth is not
    // carried back.
    return {p.x + (v.x * 2 - 1) * halfW, p.y + (v.y * 2 - 1) * halfH, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // Divides by the pixel size, so the viewport must have width and height.
    return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, 0});
}

void Camera::OnEnable() {
    Runtime* r = Runtime::Current();
    if (!r) return;
    auto& cams = r->Live<Camera>();
    // Inserting before the first higher sequence number keeps the list sorted however often
    // cameras are disabled and enabled again.
    const auto at = std::find_if(cams.begin(), cams.end(), [this](Camera* c) { return c->sequence() > sequence(); });
    cams.insert(at, this);
}

void Camera::OnDisable() {
    if (Runtime* r = Runtime::Current()) std::erase(r->Live<Camera>(), this);
}

std::span<Camera* const> Camera::allCameras() { return Runtime::CurrentLive<Camera>(); }

// Depth has no say: the earliest tagged camera in the list wins.
Camera* Camera::main() {
    const std::span<Camera* const> cameras = allCameras();
    for (Camera* c : cameras)
        if (c->CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize_).Doc("Half the view's height in world units, default 5");
    t.Field("backgroundColor", &Camera::backgroundColor_).Doc("The colour behind everything drawn");
    t.Field("depth", &Camera::depth_).Doc("Cameras with a lower depth draw first. Default 0");
    t.Field("cullingMask", &Camera::cullingMask_).Doc("Bit i set draws layer i; default every layer");
    t.Field("viewport", &Camera::viewport_).Doc("The part of the screen drawn into, in viewport units (0 to 1 from the bottom-left); default all of it");
    t.Field("material", &Camera::material_).Doc("The full-screen pass the finished frame goes through, or null for none");
    t.Property<&Camera::orthographicSize, &Camera::SetOrthographicSize>("OrthographicSize").Doc("Half the view's height in world units, default 5");
}

} // namespace Engine
