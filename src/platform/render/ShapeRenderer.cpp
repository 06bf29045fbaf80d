// SPDX-License-Identifier: MIT
#include "platform/render/ShapeRenderer.h"

#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/Affine2D.h"
#include "platform/render/WorldCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Turns a shape setting or the object's collider into a list of outline points and draws it on a
// WorldCanvas. LocalOutline picks the source and appends points in the object's units through the
// small helpers above it; Draw maps those points to world units in place, then fills and strokes
// them. Curves become short straight segments, and whether the last point joins the first is told
// by a flag, not by repeating the point. Describe registers the settings these methods read.
constexpr float kPi = 3.14159265358979f;
// Segments of a full circle; corners and capsule ends take their share.
constexpr int kCircleSegments = 48;

// A quarter-circle arc from angle start (radians), counter-clockwise, around centre.
void Arc(std::vector<Vector2>& out, Vector2 centre, float radius, float start, float sweep) {
    // The share of the full circle is rounded up and is at least 2: a quarter turn gives 48 / 4 =
    // 12 steps. The loop includes both ends, so that makes 13 points.
    const int steps = std::max(2, int(std::ceil(kCircleSegments * sweep / (2 * kPi))));
    for (int i = 0; i <= steps; ++i) {
        const float t = start + sweep * float(i) / float(steps);
        out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
}

void RoundedRectangle(std::vector<Vector2>& out, Vector2 centre, Vector2 size, float radius) {
    // A negative size gives the same rectangle as a positive one, and keeps the upper bound of the
    // clamp below from falling under 0.
    const float hw = std::abs(size.x) / 2, hh = std::abs(size.y) / 2;
    // The radius cannot pass half the shorter side, or the corner arcs would cross: size 4 x 2
    // with radius 3 uses 1.
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    if (r <= 0) {
        out.insert(out.end(), {{centre.x - hw, centre.y - hh}, {centre.x + hw, centre.y - hh},
                               {centre.x + hw, centre.y + hh}, {centre.x - hw, centre.y + hh}});
        return;
    }
    // The corners follow one another counter-clockwise with y up, starting at the bottom right.
    // The straight sides are not added; they arise between the end of one arc and the start of the
    // next.
    Arc(out, {centre.x + hw - r, centre.y - hh + r}, r, -kPi / 2, kPi / 2);
    Arc(out, {centre.x + hw - r, centre.y + hh - r}, r, 0, kPi / 2);
    Arc(out, {centre.x - hw + r, centre.y + hh - r}, r, kPi / 2, kPi / 2);
    Arc(out, {centre.x - hw + r, centre.y - hh + r}, r, kPi, kPi / 2);
}

void Circle(std::vector<Vector2>& out, Vector2 centre, float radius) {
    // Stops before the full turn, so the first point is not repeated; the closed flag joins the
    // ends.
    for (int i = 0; i < kCircleSegments; ++i) {
        const float t = 2 * kPi * float(i) / kCircleSegments;
        out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
}

void Offset(std::vector<Vector2>& out, const std::vector<Vector2>& points, Vector2 offset) {
    for (const Vector2& p : points) out.push_back(p + offset);
}

} // namespace

void ShapeRenderer::LocalOutline(std::vector<Vector2>& out, bool& closed) const {
    closed = true;
    switch (shape_) {
    case ShapeKind::Rectangle: return RoundedRectangle(out, offset_, size_, 0);
    case ShapeKind::RoundedRectangle: return RoundedRectangle(out, offset_, size_, radius_);
    case ShapeKind::Circle: return Circle(out, offset_, radius_);
    // A capsule is a rounded rectangle at its largest radius: size 1 x 2 gives radius 0.5, so the
    // short sides become half circles.
    case ShapeKind::Capsule: return RoundedRectangle(out, offset_, size_, std::min(std::abs(size_.x), std::abs(size_.y)) / 2);
    case ShapeKind::Polygon: return Offset(out, points_, offset_);
    case ShapeKind::Collider:
        // The first collider found wins, in the order box, circle, polygon, edge. The shape's own
        // size, radius, points and offset play no part here.
        if (const auto* box = GetComponent<BoxCollider2D>()) return RoundedRectangle(out, box->offset(), box->size(), 0);
        if (const auto* circle = GetComponent<CircleCollider2D>()) return Circle(out, circle->offset(), circle->radius());
        if (const auto* polygon = GetComponent<PolygonCollider2D>()) return Offset(out, polygon->points(), polygon->offset());
        if (const auto* edge = GetComponent<EdgeCollider2D>()) {
            closed = false;
            return Offset(out, edge->points(), edge->offset());
        }
        // With no such collider nothing is appended, and Draw then returns early.
        return;
    }
}

void ShapeRenderer::Draw(WorldCanvas& canvas) const {
    bool closed = true;
    // Scratch memory shared by all draws of this object, although the method is const: two draws
    // of one ShapeRenderer must not overlap. It has to be cleared first, because LocalOutline only
    // appends.
    std::vector<Vector2>& outline = outline_;
    outline.clear();
    LocalOutline(outline, closed);
    if (outline.size() < 2) return;
    const Affine2D world = Affine2D::FromTransform(transform());
    for (auto& p : outline) p = world.Apply(p);
    // The fill goes first so that the outline lies over its edge. An open outline is not filled.
    if (closed && fillColor_.a > 0) canvas.FillPolygon(outline, fillColor_);
    if (outlineWidth_ > 0 && outlineColor_.a > 0) {
        // The width scales with the object like its outline does.
        const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
        canvas.DrawPolyline(outline, closed, outlineWidth_ * scale, outlineColor_);
    }
}

void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& t) {
    // The fields bind straight to the members, while the two properties go through the getter and
    // setter. "fillColor" and "FillColor" therefore reach the same value by different routes.
    t.Base<Renderer2D>();
    t.Field("shape", &ShapeRenderer::shape_).Doc("Rectangle, RoundedRectangle, Capsule, Circle, Polygon or Collider (the object's own collider)");
    t.Field("size", &ShapeRenderer::size_).Doc("Width and height for rectangles and capsules");
    t.Field("radius", &ShapeRenderer::radius_).Doc("The circle's radius, and the corner radius of a rounded rectangle");
    t.Field("points", &ShapeRenderer::points_).Doc("The polygon's corners, in the object's units, around offset");
    t.Field("offset", &ShapeRenderer::offset_).Doc("The shape's centre in the object's units");
    t.Field("fillColor", &ShapeRenderer::fillColor_).Doc("The inside's colour");
    t.Field("outlineColor", &ShapeRenderer::outlineColor_).Doc("The outline's colour");
    t.Field("outlineWidth", &ShapeRenderer::outlineWidth_).Doc("In the object's units; 0 draws no outline");
    t.Property<&ShapeRenderer::fillColor, &ShapeRenderer::SetFillColor>("FillColor").Doc("The inside's colour");
    t.Property<&ShapeRenderer::outlineColor, &ShapeRenderer::SetOutlineColor>("OutlineColor").Doc("The outline's colour");
}

} // namespace Engine
