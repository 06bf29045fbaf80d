// SPDX-License-Identifier: MIT
#include "platform/render/LineRenderer.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Affine2D.h"
#include "platform/render/WorldCanvas.h"

namespace Engine {

// Keeps a line's points and draws them as one polyline in world units. Draw maps the points
// through the object's transform, or through the identity when they are world positions already,
// and drops their z. The mapped points go into a scratch list shared by all draws of the object,
// so one line must not be drawn from two threads at once.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[size_t(index)] = p;
}

void LineRenderer::Draw(WorldCanvas& canvas) const {
    // A single point makes no segment, so there is nothing to hand to the canvas.
    if (points_.size() < 2) return;
    const Affine2D world = useWorldSpace_ ? Affine2D{} : Affine2D::FromTransform(transform());
    drawn_.clear();
    for (const Vector3& p : points_) drawn_.push_back(world.Apply({p.x, p.y}));
    canvas.DrawPolyline(drawn_, loop_, width_, color_);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer2D>();
    t.Field("points", &LineRenderer::points_).Doc("The line's points, in world units (or the object's own with useWorldSpace off)");
    t.Field("width", &LineRenderer::width_).Doc("World units, default 0.1; not scaled by the object");
    t.Field("color", &LineRenderer::color_).Doc("Tint, default opaque white");
    t.Field("loop", &LineRenderer::loop_).Doc("Join the last point back to the first");
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace_).Doc("Points are world positions rather than the object's own");
    // The properties go through the getter and setter, whereas the fields above bind the members
    // directly.
    t.Property<&LineRenderer::color, &LineRenderer::SetColor>("Color").Doc("Tint, default opaque white");
    t.Property<&LineRenderer::width, &LineRenderer::SetWidth>("Width").Doc("World units, default 0.1; not scaled by the object");
}

} // namespace Engine
