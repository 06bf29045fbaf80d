// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Rect.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class RectTransform;
template <class T>
class TypeBuilder;

/// Places the active children of its element (those with a RectTransform) in child order. The layout is applied
/// when the group is enabled, at every canvas layout refresh (before pointer hits are tested) and on ApplyLayout.
class LayoutGroup : public Component {
public:
    /// Where the block of children sits in the element's rectangle, default UpperLeft.
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    /// Places the children now.
    virtual void ApplyLayout() = 0;

    void OnEnable() override { ApplyLayout(); }

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    LayoutGroup() = default;
    /// The RectTransforms of the active children, in order; valid until the next call.
    const std::vector<RectTransform*>& LayoutChildren() const;
    /// The group's own rectangle in screen pixels.
    Rect OwnRect() const;
    /// The top-left corner of a block of this size, aligned in the group's rectangle by childAlignment.
    Vector2 BlockTopLeft(Vector2 blockSize) const;
    /// Moves a child so that its rectangle of this size has its top-left corner at topLeft.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);

private:
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Layout runs every frame: the list of children is refilled in the same memory.
    mutable std::vector<RectTransform*> children_;
};

} // namespace Engine
