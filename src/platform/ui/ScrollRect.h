// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

/// A view onto content larger than the element's own rectangle, moved by a normalized scroll position.
class ScrollRect : public Component {
public:
    /// The element that scrolls, or none.
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    /// Whether the content scrolls sideways, default true.
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool h) { horizontal_ = h; }
    /// Whether the content scrolls up and down, default true.
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }

    /// Per axis 0 to 1: x 0 shows the content's left edge, 1 its right; y 0 shows its bottom, 1 its top. An axis
    /// whose content fits the view reads 0. Setting it moves the content along the axes that scroll.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    static void Describe(TypeBuilder<ScrollRect>& t);

private:
    Rect ViewRect() const;
    void MoveContentTo(Vector2 p, bool moveX, bool moveY);

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

} // namespace Engine
