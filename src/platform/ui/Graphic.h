// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Color.h"
#include "core/math/Rect.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// A UI element that draws something in its object's rectangle; pointer hits land on graphics only.
class Graphic : public Component {
public:
    /// Tint, default opaque white.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// Whether pointer hits stop here, default true.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool r) { raycastTarget_ = r; }

    /// The rectangle in screen pixels: the object's RectTransform's, or empty without one.
    Rect GetWorldRect() const;
    /// Live, a raycast target and containing the screen point.
    bool IsHitBy(Vector2 screenPoint) const;

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace Engine
