// SPDX-License-Identifier: MIT
#include "platform/ui/Canvas.h"

#include "core/math/SortInPlace.h"

#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "platform/render/Screen.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

#include <algorithm>

namespace Engine {

namespace {
// Lays out canvas trees and finds the root canvases to draw. A refresh walks active objects from
// parent to child, and each object settles its own rect before its layout groups run and its
// children follow. Root canvases are gathered from the loaded scenes and the survivors, then
// sorted back to front. Screen size is derived on request from the reference resolution and the
// current output.
void RefreshTree(SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    // The screen's size or insets may have changed since the last refresh (a resized window).
    if (auto* safe = o.GetComponent<SafeArea>(); safe && safe->isLive()) safe->Apply();
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isLive()) g->ApplyLayout();
    for (auto& child : o.children()) RefreshTree(*child);
}

void CollectRootCanvases(SceneObject& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    // The search stops at a live canvas, so nested ones are left out. A canvas that is not live
    // does not stop it, and canvases below it can still become roots.
    if (auto* c = o.GetComponent<Canvas>(); c && c->isLive()) {
        out.push_back(c);
        return;
    }
    for (auto& child : o.children()) CollectRootCanvases(*child, out);
}
} // namespace

Vector2 Canvas::FitScreen(Vector2 reference, Vector2 output) {
    // Keeps the divisions below away from zero, for instance while the output has no size.
    if (reference.x <= 0 || reference.y <= 0 || output.x <= 0 || output.y <= 0) return reference;
    // The smaller ratio keeps the whole reference visible. With 1080 x 1920 on a 1536 x 2048
    // output the ratios are 1.42 and 1.07, so the result is 1440 x 1920: same height, more width.
    const float scale = std::min(output.x / reference.x, output.y / reference.y);
    return {output.x / scale, output.y / scale};
}

Vector2 Canvas::screenSize() const {
    return FitScreen(referenceResolution_, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

float Canvas::LayoutPixelsPerOutputPixel(const SceneObject& element) {
    // The walk starts at the element itself, so its own canvas counts. Width alone is enough
    // because FitScreen uses one scale for both axes: 1080 units on a 2160 pixel output give 0.5.
    for (const SceneObject* o = &element; o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return Screen::width() > 0 ? c->screenSize().x / static_cast<float>(Screen::width()) : 1;
    return 1;
}

void Canvas::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    RefreshLayout();
}

void Canvas::RefreshLayout() { RefreshTree(gameObject()); }

std::vector<Canvas*> Canvas::RootCanvases(SceneManager& scenes) {
    std::vector<Canvas*> out;
    RootCanvases(scenes, out);
    return out;
}

void Canvas::RootCanvases(SceneManager& scenes, std::vector<Canvas*>& out) {
    out.clear();
    for (auto& scene : scenes.loadedScenes())
        for (auto& root : scene->roots()) CollectRootCanvases(*root, out);
    for (auto& root : scenes.survivors().roots()) CollectRootCanvases(*root, out);
    // The sort must be stable to keep scene order among equals: orders 1, 0, 0 for A, B, C give B,
    // C, A. Survivors were added last, so they end up in front of scene canvases of the same
    // order.
    StableSortInPlace(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

void Canvas::RefreshAll(SceneManager& scenes) {
    for (Canvas* c : RootCanvases(scenes)) c->RefreshLayout();
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution_).Doc("The screen size in pixels, default 1080 x 1920 (portrait)");
    t.Field("sortingOrder", &Canvas::sortingOrder_).Doc("Among root canvases, a higher order is drawn and hit in front; equal orders keep scene order. Default 0");
    t.Property<&Canvas::referenceResolution, &Canvas::SetReferenceResolution>("ReferenceResolution").Doc("The screen size in pixels, default 1080 x 1920 (portrait)");
    t.Property<&Canvas::sortingOrder, &Canvas::SetSortingOrder>("SortingOrder").Doc("Among root canvases, a higher order is drawn and hit in front; equal orders keep scene order. Default 0");
}

} // namespace Engine
