// SPDX-License-Identifier: MIT
#include "platform/render/Camera.h"

#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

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
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {(world.x - p.x + halfW) / (2 * halfW), (world.y - p.y + halfH) / (2 * halfH), world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 p = transform().position();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {p.x + (v.x * 2 - 1) * halfW, p.y + (v.y * 2 - 1) * halfH, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, 0});
}

void Camera::OnEnable() {
    auto& cams = LiveCameras();
    const auto at = std::find_if(cams.begin(), cams.end(), [this](Camera* c) { return c->sequence() > sequence(); });
    cams.insert(at, this);
}

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

const std::vector<Camera*>& Camera::allCameras() { return LiveCameras(); }

Camera* Camera::main() {
    for (Camera* c : LiveCameras())
        if (c->CompareTag("MainCamera")) return c;
    return LiveCameras().empty() ? nullptr : LiveCameras().front();
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize_);
    t.Field("backgroundColor", &Camera::backgroundColor_);
    t.Field("depth", &Camera::depth_);
    t.Field("cullingMask", &Camera::cullingMask_);
    t.Field("viewport", &Camera::viewport_);
    t.Field("material", &Camera::material_);
    t.Property<&Camera::orthographicSize, &Camera::SetOrthographicSize>("OrthographicSize");
}

} // namespace Engine
