// SPDX-License-Identifier: MIT
#include "mechanics/Pointer.h"

#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"
#include "mechanics/PointerManager.h"
#include "mechanics/PointerTarget.h"
#include "mechanics/PointerUser.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mechanics::Pointer {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// Keeps an arrow aimed from the user's screen position at the target's. Start stores the icon's
// rotation and the parent's rectangle, joins the manager's list, sets up scaling and lifetime, and
// places the arrow; Update then places it again every frame. Place turns the arrow, steps back
// from the target along the arrow's up axis, and scales the local position onto the rectangle's
// border. The rectangle is read only in Start, so a later resize of the parent goes unnoticed.
constexpr float kMinDirectionLength = 0.00001f;

/// Where the camera shows the component, in the layout units of the pointer's canvas: the camera answers output
/// pixels, which differ from the canvas's wherever the output is not the canvas's reference size.
Vector2 ScreenXY(const Engine::Camera& camera, const Engine::Component& c, float layoutPerPixel) {
    const Vector3 p = camera.WorldToScreenPoint(c.transform().position());
    return Vector2{p.x, p.y} * layoutPerPixel;
}
} // namespace

void Pointer::SetTarget(PointerTarget* value) {
    target = value;
    // With a null target the image keeps the sprite it had.
    if (Engine::Image* image = icon.Get(); image && value) image->SetSprite(value->icon);
}

void Pointer::Start() {
    // Taken before Place first turns the arrow, since this is the rotation Place gives back to the
    // icon.
    if (Engine::Image* image = icon.Get()) initIconRotation = image->transform().rotation();
    if (PointerManager* manager = PointerManager::current()) manager->pointers.emplace_back(this);
    const Engine::Transform* up = transform().parent();
    const auto* rect = up ? up->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    rectParent = rect ? rect->rect() : Engine::Rect{};
    if (useAnimation) {
        transform().SetLocalScale({0, 0, 0});
        Engine::Tweens::ScaleTo(transform(), 1, animationDuration);
        // A lifetime shorter than the pop-in pops out at once rather than before the pointer exists.
        if (lifeTime > 0)
            Engine::Tweens::ScaleTo(transform(), 0, animationDuration).SetDelay(std::max(0.0f, lifeTime - animationDuration));
    }
    // With lifeTime 3 and animationDuration 0.5 the pop-out starts at 2.5 s and ends as the object
    // is destroyed at 3 s.
    if (lifeTime > 0) Engine::Destroy(&gameObject(), lifeTime);
    Place();
}

void Pointer::OnDestroy() {
    PointerManager* manager = PointerManager::current();
    if (!manager) return;
    auto it = std::find(manager->pointers.begin(), manager->pointers.end(), this);
    if (it != manager->pointers.end()) manager->pointers.erase(it);
}

void Pointer::Place() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!target || !user || !camera) return;
    const float layoutPerPixel = Engine::Canvas::LayoutPixelsPerOutputPixel(gameObject());
    const Vector2 to = ScreenXY(*camera, *target, layoutPerPixel);
    const Vector2 from = ScreenXY(*camera, *user, layoutPerPixel);
    const Vector2 towards = to - from;
    const float length = towards.Magnitude();
    // With both on one screen point there is no direction: the arrow keeps the way it points.
    if (length > kMinDirectionLength) {
        const Vector2 d = towards / length;
        const float degrees = std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
        transform().SetRotation(Engine::Quaternion::Euler(0, 0, degrees));
    }
    const Vector3 up = transform().up();
    transform().SetPosition({to.x - up.x * offset, to.y - up.y * offset, 0});

    // A parent without a rectangle has no border to clamp to.
    if (rectParent.width > 0 && rectParent.height > 0) {
        Vector3 local = transform().localPosition();
        bool clamped = false;
        if (const float r = std::abs(local.y) / (rectParent.height * 0.5f); r > 1) {
            local = local / r;
            clamped = true;
        }
        if (const float r = std::abs(local.x) / (rectParent.width * 0.5f); r > 1) {
            local = local / r;
        } else if (!clamped) {
            // Inside the rectangle: the target is in view and needs no pointer.
            Engine::Destroy(&gameObject());
        }
        transform().SetLocalPosition(local);
    }
    if (Engine::Image* image = icon.Get()) image->transform().SetRotation(initIconRotation);
}

void Pointer::Describe(Engine::TypeBuilder<Pointer>& t) {
    t.Field("useAnimation", &Pointer::useAnimation).Doc("Pop in (and, with a lifetime, pop out) by scaling");
    t.Field("icon", &Pointer::icon).Doc("Child image showing the target's icon; kept upright");
    t.Field("user", &Pointer::user).Doc("What the pointer points from; set by the manager");
    t.Field("animationDuration", &Pointer::animationDuration).Doc("Seconds of the pop-in and pop-out scalings");
    t.Field("lifeTime", &Pointer::lifeTime).Doc("Seconds until the pointer removes itself; 0 or less: no limit");
    t.Field("offset", &Pointer::offset).Doc("Screen pixels between the pointer and the target's screen position, back towards the user");
    t.Field("target", &Pointer::target).Doc("The target the pointer points at");
    t.Property<&Pointer::Target, &Pointer::SetTarget>("Target").Doc("For references and assets: the type referred to; for records: the record's type; else null");
}

} // namespace Mechanics::Pointer
