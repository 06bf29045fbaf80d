// SPDX-License-Identifier: MIT
#include "core/math/Rect.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

void Rect::Describe(TypeBuilder<Rect>& t) {
    t.Field("x", &Rect::x);
    t.Field("y", &Rect::y);
    t.Field("width", &Rect::width);
    t.Field("height", &Rect::height);
}

} // namespace Engine
