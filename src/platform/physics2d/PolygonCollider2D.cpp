// SPDX-License-Identifier: MIT
#include "platform/physics2d/PolygonCollider2D.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"
#include "platform/physics2d/PolygonPoints.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// Turns a list of local points into one Box2D polygon fixture. Replacing the points ends in
// Rebuild; AddShapes adds the collider's offset to each point, maps it through the frame and hands
// the shape to AddFixture. Points that enclose no area give a logged error and no fixture.
void PolygonCollider2D::SetPoints(std::vector<Vector2> p) {
    points_ = std::move(p);
    Rebuild();
}

// Largest distance of an offset vertex from the object's origin, before scale; 0 without points.
// The default square with a zero offset gives hypot(0.5, 0.5), about 0.707.
double PolygonCollider2D::Reach() const {
    double reach = 0;
    for (const Vector2& p : points_)
        reach = std::max(reach, std::hypot(double(offset().x) + p.x, double(offset().y) + p.y));
    return reach;
}

void PolygonCollider2D::AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    if (points_.size() > b2_maxPolygonVertices)
        Log::Errorf("PolygonCollider2D on {} has {} points; only the first {} are used", gameObject().Path(), points_.size(),
                    b2_maxPolygonVertices);
    std::vector<b2Vec2> pts;
    for (size_t i = 0; i < points_.size() && i < b2_maxPolygonVertices; ++i) {
        const Vector2 m = frame.Map(offset() + points_[i]);
        pts.push_back({m.x, m.y});
    }
    // Tested on the mapped points, and before Set, which asserts on fewer than three vertices.
    if (!PolygonPoints::Solid(pts)) {
        Log::Errorf("PolygonCollider2D on {} has no area; it makes no contacts", gameObject().Path());
        return;
    }
    b2PolygonShape shape;
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
    AddFixture(body, def, shape);
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &PolygonCollider2D::points_).Doc("Vertices in the object's own space, metres before scale; default a unit square");
}

} // namespace Engine
