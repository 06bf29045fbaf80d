// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Engine::Testing {

/// Where an element sits: anchors, pivot, anchored position and size delta, as in a RectTransform.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

/// A placement with its bottom-left corner at (x, y) of the parent and a fixed size.
inline Placement At(float x, float y, float w, float h) { return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}}; }

/// Makes UI objects through a runtime, so every hook runs as in play.
class UiBuilder {
public:
    explicit UiBuilder(Runtime& runtime) : runtime_(runtime) {}

    Canvas& MakeCanvas(const std::string& name = "UI", Vector2 resolution = {1080, 1920}) {
        SceneObject& o = runtime_.CreateObject(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.SetReferenceResolution(resolution);
        return c;
    }

    RectTransform& MakeElement(const std::string& name, SceneObject& parent, const Placement& p = {}) {
        SceneObject& o = runtime_.CreateObject(name, &parent);
        RectTransform& rt = o.AddComponent<RectTransform>();
        rt.SetAnchorMin(p.anchorMin);
        rt.SetAnchorMax(p.anchorMax);
        rt.SetPivot(p.pivot);
        rt.SetSizeDelta(p.size);
        rt.SetAnchoredPosition(p.position);
        return rt;
    }

    /// An element with an Image, so pointer hits land on it.
    RectTransform& MakeImage(const std::string& name, SceneObject& parent, const Placement& p = {}) {
        RectTransform& rt = MakeElement(name, parent, p);
        rt.gameObject().AddComponent<Image>();
        return rt;
    }

private:
    Runtime& runtime_;
};

} // namespace Engine::Testing
