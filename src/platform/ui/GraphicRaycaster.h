// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneManager;
class Selectable;

/// Finds what the pointer is over. Front to back: a later root canvas (by sorting order, then scene order) is in
/// front of an earlier one; inside a canvas, later siblings and deeper children are in front.
class GraphicRaycaster {
public:
    /// Every live graphic below the root canvases, back to front: the order they are drawn in, so what is drawn on
    /// top is what a pointer hits. Refreshes layouts first.
    static std::vector<Graphic*> DrawOrder(SceneManager& scenes);
    /// The same into out (cleared first); canvases is a list to reuse for the root canvases.
    static void DrawOrder(SceneManager& scenes, std::vector<Graphic*>& out, std::vector<Canvas*>& canvases);
    /// The front-most live raycast-target graphic containing the screen point, or null. Refreshes layouts first.
    static Graphic* Raycast(SceneManager& scenes, Vector2 screenPoint);
    /// The widget a pointer at the screen point reaches: the nearest live Selectable on the front-most graphic's
    /// object or its ancestors, or null. A non-interactable one still takes the pointer from what lies behind.
    static Selectable* PointerTarget(SceneManager& scenes, Vector2 screenPoint);
};

} // namespace Engine
