// SPDX-License-Identifier: MIT
#include "platform/ui/GraphicRaycaster.h"

#include "core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Engine {

namespace {
// Visits in drawing order, so the last hit is the front-most.
void FindFrontHit(SceneObject& o, Vector2 p, Graphic*& hit) {
    if (!o.activeInHierarchy()) return;
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->IsHitBy(p)) hit = g;
    for (auto& child : o.children()) FindFrontHit(*child, p, hit);
}
} // namespace

Graphic* GraphicRaycaster::Raycast(SceneManager& scenes, Vector2 screenPoint) {
    Graphic* hit = nullptr;
    for (Canvas* canvas : Canvas::RootCanvases(scenes)) {
        canvas->RefreshLayout();
        FindFrontHit(canvas->gameObject(), screenPoint, hit);
    }
    return hit;
}

Selectable* GraphicRaycaster::PointerTarget(SceneManager& scenes, Vector2 screenPoint) {
    Graphic* hit = Raycast(scenes, screenPoint);
    for (SceneObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->isLive()) return s;
    return nullptr;
}

} // namespace Engine
