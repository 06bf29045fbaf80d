// SPDX-License-Identifier: MIT
#include "platform/ui/GraphicRaycaster.h"

#include "core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Engine {

namespace {
void CollectGraphics(SceneObject& o, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy()) return;
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->isLive()) out.push_back(g);
    for (auto& child : o.children()) CollectGraphics(*child, out);
}
} // namespace

std::vector<Graphic*> GraphicRaycaster::DrawOrder(SceneManager& scenes) {
    std::vector<Graphic*> out;
    for (Canvas* canvas : Canvas::RootCanvases(scenes)) {
        canvas->RefreshLayout();
        CollectGraphics(canvas->gameObject(), out);
    }
    return out;
}

Graphic* GraphicRaycaster::Raycast(SceneManager& scenes, Vector2 screenPoint) {
    const std::vector<Graphic*> graphics = DrawOrder(scenes);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->IsHitBy(screenPoint)) return *it;
    return nullptr;
}

Selectable* GraphicRaycaster::PointerTarget(SceneManager& scenes, Vector2 screenPoint) {
    Graphic* hit = Raycast(scenes, screenPoint);
    for (SceneObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->isLive()) return s;
    return nullptr;
}

} // namespace Engine
