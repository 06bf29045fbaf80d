// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

#include "platform/physics2d/ColliderOutlines.h"
#include "platform/physics2d/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class ColliderOutlinesTest : public PhysicsTest {};

// Every collider shape comes back as its outline in world units, closed or open, with its trigger flag; a box
// resting on the ground adds its contact points at the ground's top.
TEST_F(ColliderOutlinesTest, EachColliderIsOutlinedInWorldUnitsAndTouchingBodiesAddTheirContacts) {
    Ground();
    SceneObject& box = Box("Box", {0, 0.5f});
    SceneObject& ball = runtime.CreateObject("Ball");
    ball.transform().SetPosition(Vector2{5, 5});
    auto& circle = ball.AddComponent<CircleCollider2D>();
    circle.SetRadius(2);
    circle.SetIsTrigger(true);
    SceneObject& line = runtime.CreateObject("Line");
    line.transform().SetPosition(Vector2{-5, 3});
    line.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}, {1, 0}, {1, 1}});
    runtime.RunFrames(5);

    ColliderOutlines out;
    OutlineColliders(*world, out);
    ASSERT_EQ(out.outlines.size(), 5u); // ground, box, ball, and the edge's two segments

    auto outlineNear = [&](Vector2 at) -> const ColliderOutlines::Outline* {
        for (const auto& o : out.outlines) {
            Vector2 sum;
            for (size_t i = 0; i < o.count; ++i) sum = sum + out.points[o.first + i];
            const Vector2 mean = sum / float(o.count);
            if (std::abs(mean.x - at.x) < 0.05f && std::abs(mean.y - at.y) < 0.05f) return &o;
        }
        return nullptr;
    };
    struct Case {
        const char* name;
        Vector2 centre;
        size_t count;
        bool closed;
        bool trigger;
    };
    const Case cases[] = {
        {"ground", {0, -0.5f}, 4, true, false},
        {"box", Vector2(box.transform().position()), 4, true, false},
        {"ball", {5, 5}, 24, true, true},
        {"first edge segment", {-4.5f, 3}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColliderOutlines::Outline* o = outlineNear(c.centre);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->count, c.count);
        EXPECT_EQ(o->closed, c.closed);
        EXPECT_EQ(o->trigger, c.trigger);
    }
    const ColliderOutlines::Outline* ballOutline = outlineNear({5, 5});
    for (size_t i = 0; i < ballOutline->count; ++i)
        EXPECT_NEAR((out.points[ballOutline->first + i] - Vector2{5, 5}).Magnitude(), 2, 1e-4f);

    ASSERT_FALSE(out.contacts.empty());
    for (const Vector2 p : out.contacts) EXPECT_NEAR(p.y, 0, 0.05f);

    // Filled again, the outlines replace the last ones rather than adding to them.
    OutlineColliders(*world, out);
    EXPECT_EQ(out.outlines.size(), 5u);
}

} // namespace
