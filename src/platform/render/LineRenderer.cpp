// SPDX-License-Identifier: MIT
#include "platform/render/LineRenderer.h"

#include "core/registry/TypeBuilder.h"
#include "platform/render/Affine2D.h"
#include "platform/render/WorldCanvas.h"

namespace Engine {

// Turns the stored points into one polyline in world units. Draw maps them through the object's
// parent chain unless useWorldSpace_ is set, and drops their z. SetPosition replaces existing
// points only, so the list grows or shrinks through SetPoints.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[size_t(index)] = p;
}

void LineRenderer::Draw(WorldCanvas& canvas) const {
    if (points_.size() < 2) return;
    // A default Affine2D is the identity, so world-space points pass through unchanged.
    const Affine2D world = useWorldSpace_ ? Affine2D{} : Affine2D::FromTransform(transform());
    drawn_.clear();
    for (const Vector3& p : points_) drawn_.push_back(world.Apply({p.x, p.y}));
    canvas.DrawPolyline(drawn_, loop_, width_, color_);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer2D>();
    t.Field("points", &LineRenderer::points_);
    t.Field("width", &LineRenderer::width_);
    t.Field("color", &LineRenderer::color_);
    t.Field("loop", &LineRenderer::loop_);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
    t.Property<&LineRenderer::color, &LineRenderer::SetColor>("Color");
    t.Property<&LineRenderer::width, &LineRenderer::SetWidth>("Width");
}

} // namespace Engine
