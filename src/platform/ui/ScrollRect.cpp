// SPDX-License-Identifier: MIT
#include "platform/ui/ScrollRect.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Engine {

namespace {
// The fraction scrolled along one axis: how far the content's min edge lies behind the view's.
float Fraction(float viewMin, float viewSize, float contentMin, float contentSize) {
    // Content 300 wide in a view 100 wide has slack 200; with its left edge 50 behind the view's,
    // the fraction is 0.25.
    const float slack = contentSize - viewSize;
    // Content that fits has no slack to divide by and reads 0; content pulled past either end is
    // clamped.
    return slack > 0 ? std::clamp((viewMin - contentMin) / slack, 0.0f, 1.0f) : 0.0f;
}
} // namespace

Rect ScrollRect::ViewRect() const {
    const auto* rt = GetComponent<RectTransform>();
    return rt ? rt->GetWorldRect() : Rect{};
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content_.Get();
    if (!c) return {};
    const Rect view = ViewRect();
    const Rect r = c->GetWorldRect();
    return {Fraction(view.x, view.width, r.x, r.width), Fraction(view.y, view.height, r.y, r.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) { MoveContentTo(p, horizontal_, vertical_); }

// The y value here is a filler: the false flag keeps MoveContentTo from using it.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { MoveContentTo({x, 0}, horizontal_, false); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { MoveContentTo({0, y}, false, vertical_); }

void ScrollRect::MoveContentTo(Vector2 p, bool moveX, bool moveY) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Rect view = ViewRect();
    Rect r = c->GetWorldRect();
    // The inverse of Fraction: 0.25 with slack 200 puts the left edge 50 before the view's.
    // Content that fits has its slack raised to 0, so its low edge lines up with the view's for
    // any p.
    if (moveX) r.x = view.x - std::clamp(p.x, 0.0f, 1.0f) * std::max(0.0f, r.width - view.width);
    if (moveY) r.y = view.y - std::clamp(p.y, 0.0f, 1.0f) * std::max(0.0f, r.height - view.height);
    // An axis that was not moved keeps its position, and the size is passed back unchanged.
    c->SetWorldRect(r);
}

// The scroll positions are properties only, since they are worked out from the two rectangles and
// not stored.
void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_).Doc("The element that scrolls, or none");
    t.Field("horizontal", &ScrollRect::horizontal_).Doc("Whether the content scrolls sideways, default true");
    t.Field("vertical", &ScrollRect::vertical_).Doc("Whether the content scrolls up and down, default true");
    t.Property<&ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition>("NormalizedPosition").Doc("Per axis 0 to 1: x 0 shows the content's left edge, 1 its right; y 0 shows its bottom, 1 its top. An axis whose content fits the view reads 0");
    t.Property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::SetHorizontalNormalizedPosition>("HorizontalNormalizedPosition").Doc("The horizontal scroll position, 0 (left) to 1 (right)");
    t.Property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition>("VerticalNormalizedPosition").Doc("The vertical scroll position, 0 (bottom) to 1 (top)");
}

} // namespace Engine
