// SPDX-License-Identifier: MIT
#include "platform/ui/RectTransform.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace Engine {

namespace {
// Turns anchors, pivot, offset and size into a screen rectangle, and keeps the object's Transform
// in step with it. Rectangles are computed on demand by climbing to the nearest ancestor that has
// one; they come from the fields here, not from the Transform. Setters store a value and then sync
// this element and its descendants, whose rectangles may depend on it. SetWorldRect runs the same
// arithmetic backwards.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The screen of an element outside any canvas.
constexpr Rect kDefaultScreen{0, 0, 1080, 1920};

void SyncDescendants(SceneObject& o) {
    for (auto& child : o.children()) {
        // A parent is synced before its children: Sync writes world positions, and moving the
        // parent afterwards would carry the children along.
        if (auto* rt = child->GetComponent<RectTransform>()) rt->Sync();
        SyncDescendants(*child);
    }
}
} // namespace

void RectTransform::SetAnchorMin(Vector2 a) {
    anchorMin_ = a;
    SyncSubtree();
}

void RectTransform::SetAnchorMax(Vector2 a) {
    anchorMax_ = a;
    SyncSubtree();
}

void RectTransform::SetPivot(Vector2 p) {
    pivot_ = p;
    SyncSubtree();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    anchoredPosition_ = p;
    SyncSubtree();
}

void RectTransform::SetSizeDelta(Vector2 s) {
    sizeDelta_ = s;
    SyncSubtree();
}

Rect RectTransform::ParentRect() const {
    for (SceneObject* o = gameObject().parent(); o; o = o->parent()) {
        // Ancestors with neither component are skipped. An object with both gives the canvas's
        // screen rectangle either way.
        if (auto* rt = o->GetComponent<RectTransform>()) return rt->GetWorldRect();
        if (auto* c = o->GetComponent<Canvas>()) return c->screenRect();
    }
    return kDefaultScreen;
}

Rect RectTransform::GetWorldRect() const {
    if (auto* c = GetComponent<Canvas>()) return c->screenRect();
    const Rect parent = ParentRect();
    const Vector2 cornerMin = parent.min() + Scale(parent.size(), anchorMin_);
    const Vector2 cornerMax = parent.min() + Scale(parent.size(), anchorMax_);
    const Vector2 size = Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot also picks the anchor point between the two anchors. With a parent 1000 wide from
    // 0, x anchors 0 and 1, pivot 0.5, sizeDelta -100 and no offset, the size is 900, the anchor
    // point 500 and the left edge 50.
    const Vector2 anchorPoint = cornerMin + Scale(cornerMax - cornerMin, pivot_);
    const Vector2 pivotPoint = anchorPoint + anchoredPosition_;
    return Rect::FromMinSize(pivotPoint - Scale(size, pivot_), size);
}

Rect RectTransform::rect() const {
    const Vector2 size = GetWorldRect().size();
    return Rect::FromMinSize(-Scale(size, pivot_), size);
}

void RectTransform::SetWorldRect(const Rect& r) {
    const Rect parent = ParentRect();
    const Vector2 cornerMin = parent.min() + Scale(parent.size(), anchorMin_);
    const Vector2 cornerMax = parent.min() + Scale(parent.size(), anchorMax_);
    // Solves GetWorldRect for size and offset. In the same example, a rectangle 900 wide from x 50
    // gives 900 - 1000 = -100, and below 50 + 450 - 500 = 0.
    sizeDelta_ = r.size() - Scale(parent.size(), anchorMax_ - anchorMin_);
    const Vector2 anchorPoint = cornerMin + Scale(cornerMax - cornerMin, pivot_);
    anchoredPosition_ = r.min() + Scale(r.size(), pivot_) - anchorPoint;
    SyncSubtree();
}

void RectTransform::Sync() {
    Transform& t = transform();
    const bool isCanvas = GetComponent<Canvas>() != nullptr;
    // Compares local positions, so a move of the parent alone does not count as a move of this
    // element. Before the first sync there is nothing to compare with, and a canvas's rectangle
    // ignores anchoredPosition.
    if (synced_ && !isCanvas && !(t.localPosition() == writtenLocal_)) {
        // Where the last written position lies under the parent as it is now. If that is x 300 and
        // the Transform is at 320, anchoredPosition.x grows by 20.
        const Vector3 expected = t.parent() ? t.parent()->TransformPoint(writtenLocal_) : writtenLocal_;
        const Vector3 moved = t.position() - expected;
        anchoredPosition_ += Vector2{moved.x, moved.y};
    }
    // Read after the move is taken in, or the write below would undo it.
    const Rect r = GetWorldRect();
    const Vector2 p = r.min() + Scale(r.size(), pivot_);
    t.SetPosition({p.x, p.y, t.position().z});
    // Read back because the world position was set, while the next comparison is local.
    writtenLocal_ = t.localPosition();
    synced_ = true;
}

void RectTransform::SyncSubtree() {
    Sync();
    SyncDescendants(gameObject());
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_).Doc("The lower-left anchor, a fraction of the parent's rectangle ((0.5, 0.5) its centre)");
    t.Field("anchorMax", &RectTransform::anchorMax_).Doc("The upper-right anchor, a fraction of the parent's rectangle");
    t.Field("pivot", &RectTransform::pivot_).Doc("The element's own point placed at anchoredPosition, a fraction of its size ((0.5, 0.5) its centre)");
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_).Doc("The pivot's offset from the anchor point in pixels, default (0, 0)");
    t.Field("sizeDelta", &RectTransform::sizeDelta_).Doc("Pixels added to the size the anchors span, default (100, 100)");
    t.Property<&RectTransform::anchorMin, &RectTransform::SetAnchorMin>("AnchorMin").Doc("The lower-left anchor, a fraction of the parent's rectangle");
    t.Property<&RectTransform::anchorMax, &RectTransform::SetAnchorMax>("AnchorMax").Doc("The upper-right anchor, a fraction of the parent's rectangle");
    t.Property<&RectTransform::pivot, &RectTransform::SetPivot>("Pivot").Doc("The element's own point placed at anchoredPosition, a fraction of its size");
    t.Property<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>("AnchoredPosition").Doc("The pivot's offset from the anchor point in pixels, default (0, 0)");
    t.Property<&RectTransform::sizeDelta, &RectTransform::SetSizeDelta>("SizeDelta").Doc("Pixels added to the size the anchors span, default (100, 100)");
}

} // namespace Engine
