// SPDX-License-Identifier: MIT
#include "platform/ui/LayoutGroup.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// Gives concrete groups their shared steps: list the children, align a block in the group's
// rectangle, and write each child's rectangle.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) children_.push_back(rt);
    return children_;
}

Rect LayoutGroup::OwnRect() const {
    const auto* rt = GetComponent<RectTransform>();
    return rt ? rt->GetWorldRect() : Rect{};
}

Vector2 LayoutGroup::BlockTopLeft(Vector2 blockSize) const {
    const Rect r = OwnRect();
    const Vector2 f = AlignmentFraction(childAlignment_);
    // For r.y 0, height 200, a block 50 high and f.y 0.5, the top is 200 - 75 = 125.
    return {r.x + (r.width - blockSize.x) * f.x, r.y + r.height - (r.height - blockSize.y) * f.y};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // A Rect starts at its low corner, hence the height subtracted from the top.
    child.SetWorldRect({topLeft.x, topLeft.y - size.y, size.x, size.y});
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("childAlignment", &LayoutGroup::childAlignment_).Doc("Where the block of children sits in the element's rectangle, default UpperLeft");
    t.Operation<&LayoutGroup::ApplyLayout>("ApplyLayout").Doc("Places the children now");
}

} // namespace Engine
