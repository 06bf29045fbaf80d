// SPDX-License-Identifier: MIT
#include "core/math/Rect.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Binds the four scene-data keys of a rectangle to its members, so renaming a key here would break
// data that uses the old one.
void Rect::Describe(TypeBuilder<Rect>& t) {
    t.Field("x", &Rect::x).Doc("Left edge, in pixels");
    t.Field("y", &Rect::y).Doc("Bottom edge, in pixels");
    t.Field("width", &Rect::width).Doc("Width, in pixels");
    t.Field("height", &Rect::height).Doc("Min edges inclusive, max edges exclusive, so two touching rectangles never both contain a point");
}

} // namespace Engine
