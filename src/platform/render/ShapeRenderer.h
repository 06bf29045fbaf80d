// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "core/registry/ValueType.h"
#include "platform/render/Renderer2D.h"

#include <vector>

namespace Engine {

/// The outline a ShapeRenderer draws.
enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon, Collider };

template <>
struct EnumNames<ShapeKind> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, ShapeKind> entries[] = {
        {"Rectangle", ShapeKind::Rectangle}, {"RoundedRectangle", ShapeKind::RoundedRectangle},
        {"Circle", ShapeKind::Circle},       {"Capsule", ShapeKind::Capsule},
        {"Polygon", ShapeKind::Polygon},     {"Collider", ShapeKind::Collider}};
};

/// Draws a filled and outlined shape at its object's place, so level geometry looks designed without bitmaps:
/// a rectangle, a rounded rectangle or a capsule of size, a circle of radius, a convex polygon of points, or the
/// shape of the object's own collider (box, circle, polygon; an edge collider is outlined only). Sizes and points
/// are in the object's own units, around offset.
class ShapeRenderer : public Renderer2D {
public:
    ShapeKind shape() const { return shape_; }
    void SetShape(ShapeKind s) { shape_ = s; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> p) { points_ = std::move(p); }
    Color fillColor() const { return fillColor_; }
    void SetFillColor(Color c) { fillColor_ = c; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w) { outlineWidth_ = w; }

    /// Appends the outline in the object's own units to out, and says whether it is closed (an edge collider's is
    /// not).
    void LocalOutline(std::vector<Vector2>& out, bool& closed) const;

    void Draw(WorldCanvas& canvas) const override;

    static void Describe(TypeBuilder<ShapeRenderer>& t);

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    /// Width and height for rectangles and capsules.
    Vector2 size_{1, 1};
    /// The circle's radius, and the corner radius of a rounded rectangle.
    float radius_ = 0.5f;
    std::vector<Vector2> points_;
    Vector2 offset_{};
    Color fillColor_ = Color::White();
    Color outlineColor_ = Color::Black();
    /// In the object's units; 0 draws no outline.
    float outlineWidth_ = 0;
    // The outline as last drawn, in world units: each draw reuses its memory.
    mutable std::vector<Vector2> outline_;
};

} // namespace Engine
