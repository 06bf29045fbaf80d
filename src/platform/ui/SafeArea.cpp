// SPDX-License-Identifier: MIT
#include "platform/ui/SafeArea.h"

#include "core/object/SceneObject.h"
#include "core/registry/TypeBuilder.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {
/// The shift of the element's pivot and the change of its size along one axis, for anchors at lo and hi of the
/// parent (0 the low edge, 1 the high one) and the insets of the two edges.
void Axis(float lo, float hi, float lowInset, float highInset, float& shift, float& grow) {
    shift = 0;
    grow = 0;
    if (lo == 0 && hi == 1) {
        grow = -(lowInset + highInset);
        shift = (lowInset - highInset) / 2;
    } else if (lo == 1 && hi == 1) {
        shift = -highInset;
    } else if (lo == 0 && hi == 0) {
        shift = lowInset;
    }
}
} // namespace

void SafeArea::Apply() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // A move made since the last refresh (scene data, an animation) becomes the new base.
    if (!based_ || rt->anchoredPosition() != basePosition_ + applied_ || rt->sizeDelta() != baseSize_ + appliedSize_) {
        basePosition_ = rt->anchoredPosition() - (based_ ? applied_ : Vector2{});
        baseSize_ = rt->sizeDelta() - (based_ ? appliedSize_ : Vector2{});
        based_ = true;
    }
    const Vector2 output{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const PixelRect area = Screen::SafeArea(output);
    struct {
        float top, bottom, left, right;
    } in{area.y, output.y - area.y - area.height, area.x, output.x - area.x - area.width};
    // Insets are output pixels; the layout is in the canvas's screen pixels, FitScreen's scale apart.
    const float perPixel = Canvas::LayoutPixelsPerOutputPixel(gameObject());
    Vector2 shift, grow;
    Axis(rt->anchorMin().x, rt->anchorMax().x, float(in.left) * perPixel, float(in.right) * perPixel, shift.x, grow.x);
    Axis(rt->anchorMin().y, rt->anchorMax().y, float(in.bottom) * perPixel, float(in.top) * perPixel, shift.y, grow.y);
    applied_ = shift;
    appliedSize_ = grow;
    if (rt->anchoredPosition() != basePosition_ + shift) rt->SetAnchoredPosition(basePosition_ + shift);
    if (rt->sizeDelta() != baseSize_ + grow) rt->SetSizeDelta(baseSize_ + grow);
}

void SafeArea::Describe(TypeBuilder<SafeArea>& t) { t.Operation<&SafeArea::Apply>("Apply").Doc("Moves or shrinks the element by the screen's safe-area insets at the edges it is anchored to"); }

} // namespace Engine
