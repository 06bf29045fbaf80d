// SPDX-License-Identifier: MIT
#include "platform/ui/Graphic.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// Gives drawable elements their world rectangle, taken from the RectTransform on the same object,
// and the pointer test built on it.
Rect Graphic::GetWorldRect() const {
    const auto* rt = GetComponent<RectTransform>();
    return rt ? rt->GetWorldRect() : Rect{};
}

// The flag and the live state are tested first, so the rectangle is only worked out for graphics
// that can take a hit.
bool Graphic::IsHitBy(Vector2 screenPoint) const { return raycastTarget_ && isLive() && GetWorldRect().Contains(screenPoint); }

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Doc("Tint, default opaque white");
    t.Field("raycastTarget", &Graphic::raycastTarget_).Doc("Whether pointer hits stop here, default true");
    t.Property<&Graphic::color, &Graphic::SetColor>("Color").Doc("Tint, default opaque white");
    t.Property<&Graphic::raycastTarget, &Graphic::SetRaycastTarget>("RaycastTarget").Doc("Whether pointer hits stop here, default true");
}

} // namespace Engine
