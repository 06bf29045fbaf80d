// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Vector2.h"
#include "core/math/Rect.h"

#include <vector>

namespace Engine {

class SceneManager;
class SceneObject;
template <class T>
class TypeBuilder;

/// Roots screen-space UI: the elements below it lay out inside a screen of referenceResolution pixels, widened or
/// heightened to the output's proportions (see FitScreen), so elements anchored to an edge sit at that edge of
/// every phone and tablet and nothing is letterboxed.
class Canvas : public Component {
public:
    /// The screen size in pixels, default 1080 x 1920 (portrait).
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    /// Among root canvases, a higher order is drawn and hit in front; equal orders keep scene order. Default 0.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    /// The screen the elements lay out in: the reference resolution fitted to the Screen's size.
    Vector2 screenSize() const;
    /// The whole screen: (0, 0) to screenSize().
    Rect screenRect() const {
        const Vector2 s = screenSize();
        return {0, 0, s.x, s.y};
    }
    /// The reference scaled by the larger factor that keeps it inside the output, then extended on the other axis
    /// to the output's proportions: a taller phone gets more height, a tablet more width, at the same scale of
    /// output pixels per screen pixel as a letterbox would draw. An empty size answers the reference.
    static Vector2 FitScreen(Vector2 reference, Vector2 output);
    /// The canvas's screen pixels per output pixel for an element below a canvas (the nearest one above it): what
    /// turns an output point (a camera's screen point, a safe-area inset) into the element's layout units. 1 with
    /// no canvas above.
    static float LayoutPixelsPerOutputPixel(const SceneObject& element);

    /// Applies the layout groups below this canvas and brings every element's transform in line with its rect,
    /// parents before children.
    void RefreshLayout();

    void OnEnable() override { RefreshLayout(); }

    /// The live canvases not below another canvas, of every loaded scene and the survivors, back to front.
    static std::vector<Canvas*> RootCanvases(SceneManager& scenes);
    /// The same into out (cleared first), so a frame's drawing reuses one list.
    static void RootCanvases(SceneManager& scenes, std::vector<Canvas*>& out);
    /// Refreshes the layout of every root canvas.
    static void RefreshAll(SceneManager& scenes);

    static void Describe(TypeBuilder<Canvas>& t);

private:
    Vector2 referenceResolution_{1080, 1920};
    int sortingOrder_ = 0;
};

} // namespace Engine
