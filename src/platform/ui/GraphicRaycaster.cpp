// SPDX-License-Identifier: MIT
#include "platform/ui/GraphicRaycaster.h"

#include "core/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Engine {

namespace {
// Gathers live graphics by walking each root canvas depth-first, then answers pointer queries by
// searching that list from its end. An object's own graphics are added before its children's, so
// the last match is the front-most. PointerTarget relies on Raycast, which relies on DrawOrder.
void CollectGraphics(SceneObject& o, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isLive()) out.push_back(g);
    for (auto& child : o.children()) CollectGraphics(*child, out);
}
} // namespace

std::vector<Graphic*> GraphicRaycaster::DrawOrder(SceneManager& scenes) {
    std::vector<Graphic*> out;
    std::vector<Canvas*> canvases;
    DrawOrder(scenes, out, canvases);
    return out;
}

void GraphicRaycaster::DrawOrder(SceneManager& scenes, std::vector<Graphic*>& out, std::vector<Canvas*>& canvases) {
    out.clear();
    Canvas::RootCanvases(scenes, canvases);
    for (Canvas* canvas : canvases) {
        // Rectangles must be settled before hits are tested against them.
        canvas->RefreshLayout();
        CollectGraphics(canvas->gameObject(), out);
    }
}

Graphic* GraphicRaycaster::Raycast(SceneManager& scenes, Vector2 screenPoint) {
    const std::vector<Graphic*> graphics = DrawOrder(scenes);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->IsHitBy(screenPoint)) return *it;
    return nullptr;
}

Selectable* GraphicRaycaster::PointerTarget(SceneManager& scenes, Vector2 screenPoint) {
    Graphic* hit = Raycast(scenes, screenPoint);
    // The climb starts at the hit object itself, so a graphic nested in a widget reaches that
    // widget. Graphics behind the hit are not tried.
    for (SceneObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->isLive()) return s;
    return nullptr;
}

} // namespace Engine
