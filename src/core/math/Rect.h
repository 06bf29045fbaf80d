// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// An axis-aligned rectangle in screen pixels: origin at the bottom-left corner of the screen, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect FromMinSize(Vector2 min, Vector2 size) { return {min.x, min.y, size.x, size.y}; }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    /// Min edges inclusive, max edges exclusive, so two touching rectangles never both contain a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    /// Scene data writes a rectangle as {"x": 0, "y": 0, "width": 1, "height": 1}.
    static void Describe(TypeBuilder<Rect>& t);
};

} // namespace Engine
