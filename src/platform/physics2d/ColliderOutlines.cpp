// SPDX-License-Identifier: MIT
#include "platform/physics2d/ColliderOutlines.h"

#include "platform/physics2d/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace Engine {

namespace {

// Flattens every circle, polygon, edge and chain fixture of the Box2D world into one shared point
// list, with one outline entry per fixture marking its range. Each case appends its points first
// and then calls AddOutline, which measures the range from the list's growth, so that order must
// hold. A second pass over the contact list gathers the touching points.
constexpr int kCirclePoints = 24;

void AddOutline(ColliderOutlines& out, size_t first, bool closed, bool trigger) {
    // With 24 points already stored, a box adds four, so first is 24 and count is 28 - 24 = 4.
    out.outlines.push_back({first, out.points.size() - first, closed, trigger});
}

} // namespace

void OutlineColliders(PhysicsWorld& world, ColliderOutlines& out) {
    out.points.clear();
    out.outlines.clear();
    out.contacts.clear();
    b2World& box2d = world.box2d();
    for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
        const b2Transform& xf = body->GetTransform();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const bool trigger = f->IsSensor();
            const size_t first = out.points.size();
            const b2Shape* shape = f->GetShape();
            switch (shape->GetType()) {
            case b2Shape::e_circle: {
                const auto* c = static_cast<const b2CircleShape*>(shape);
                const b2Vec2 centre = b2Mul(xf, c->m_p);
                for (int i = 0; i < kCirclePoints; ++i) {
                    // Steps of 15 degrees, from 0 to 345; the closing segment comes from the
                    // closed flag, so the first point is not repeated.
                    const float t = float(i) * 6.2831853f / kCirclePoints;
                    out.points.push_back({centre.x + c->m_radius * std::cos(t), centre.y + c->m_radius * std::sin(t)});
                }
                AddOutline(out, first, true, trigger);
                break;
            }
            case b2Shape::e_polygon: {
                const auto* p = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < p->m_count; ++i) {
                    const b2Vec2 v = b2Mul(xf, p->m_vertices[i]);
                    out.points.push_back({v.x, v.y});
                }
                AddOutline(out, first, true, trigger);
                break;
            }
            case b2Shape::e_edge: {
                const auto* e = static_cast<const b2EdgeShape*>(shape);
                const b2Vec2 a = b2Mul(xf, e->m_vertex1), b = b2Mul(xf, e->m_vertex2);
                out.points.push_back({a.x, a.y});
                out.points.push_back({b.x, b.y});
                AddOutline(out, first, false, trigger);
                break;
            }
            case b2Shape::e_chain: {
                const auto* ch = static_cast<const b2ChainShape*>(shape);
                // Box2D stores a looped chain with its first vertex repeated at the end, so a loop
                // still draws complete as an open outline.
                for (int i = 0; i < ch->m_count; ++i) {
                    const b2Vec2 v = b2Mul(xf, ch->m_vertices[i]);
                    out.points.push_back({v.x, v.y});
                }
                AddOutline(out, first, false, trigger);
                break;
            }
            default:
                break;
            }
        }
    }
    for (b2Contact* c = box2d.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!c->IsTouching()) continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        // Entries of m past pointCount are not set. Sensor contacts have a pointCount of 0 and add
        // nothing.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) out.contacts.push_back({m.points[i].x, m.points[i].y});
    }
}

} // namespace Engine
