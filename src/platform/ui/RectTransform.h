// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Rect.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Places a UI element inside its parent's rectangle, in screen pixels. The anchors mark two points of the
/// parent's rectangle as fractions of it (equal anchors: a fixed size; apart: the element stretches with the
/// parent); sizeDelta is added to the size the anchors span; the pivot is the element's own point, as a
/// fraction of its size, that sits at anchoredPosition from the anchor point. The element's world position is
/// its pivot in screen pixels: the object's Transform follows every change made here, and a move made to the
/// Transform by code is taken into anchoredPosition at the next layout refresh.
class RectTransform : public Component {
public:
    /// Default (0.5, 0.5): the parent's centre.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 a);
    /// Default (0.5, 0.5).
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 a);
    /// Default (0.5, 0.5): the element's centre.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p);
    /// The pivot's offset from the anchor point in pixels, default (0, 0).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p);
    /// Pixels added to the size the anchors span, default (100, 100).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s);

    /// The element's rectangle in screen pixels.
    Rect GetWorldRect() const;
    /// The rectangle relative to the pivot: its size, with the pivot at (0, 0).
    Rect rect() const;
    /// Moves and resizes the element so that its world rectangle is r; anchors and pivot stay.
    void SetWorldRect(const Rect& r);
    /// The rectangle this element lays out in: the parent's, or the screen's at a canvas.
    Rect ParentRect() const;

    /// Takes a move of the Transform made by code into anchoredPosition, then writes the pivot's screen position
    /// to the Transform.
    void Sync();

    void OnEnable() override { SyncSubtree(); }

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    void SyncSubtree();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    // The local position last written, to tell a move made by code from one made here.
    Vector3 writtenLocal_{};
    bool synced_ = false;
};

} // namespace Engine
