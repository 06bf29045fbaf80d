// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/log/Log.h"
#include "mechanics/RaycastForce.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using Mechanics::RaycastForce;

namespace {

/// A weightless box body of the given size whose bottom edge is at (x, bottom), on a layer.
std::string Body(const std::string& name, float x, float bottom, int layer = 8, float width = 0.4f, float height = 0.5f,
                 const std::string& body = R"("component": "Rigidbody2D", "gravityScale": 0, "mass": 2)") {
    return fmt::format(R"({{ "name": "{}", "layer": {}, "position": [{}, {}], "components": [
        {{ {} }}, {{ "component": "BoxCollider2D", "size": [{}, {}] }} ] }})",
                       name, layer, x, bottom + height / 2, body, width, height);
}

/// A force area at the origin pointing up: rays from (0, 0) to (4, 0), 4 units long, maxForce 5.
std::string Area(int rayCount, const std::vector<std::string>& bodies, const std::string& extra = "") {
    std::string out = fmt::format(R"({{"objects": [
      {{ "name": "Area", "components": [ {{ "component": "Mechanics.RaycastForce", "rayCount": {},
          "leftBound": {{"ref": "Area/Left"}}, "rightBound": {{"ref": "Area/Right"}},
          "distanceBound": {{"ref": "Area/Far"}} {} }} ],
        "children": [ {{ "name": "Left" }}, {{ "name": "Right", "position": [4, 0] }}, {{ "name": "Far", "position": [0, 4] }} ] }})",
                                  rayCount, extra);
    for (const std::string& b : bodies) out += ",\n" + b;
    return out + "]}";
}

class RaycastForceTest : public MechanicsTest {
protected:
    /// The force the body took in the first step, from its velocity change: m * dv / dt.
    Vector2 ForceAfterOneStep(const std::string& name) {
        runtime.Frame();
        const Rigidbody2D& body = Get<Rigidbody2D>(name);
        return body.velocity() * body.mass() / 0.02f;
    }
};

TEST_F(RaycastForceTest, TheForceFallsLinearlyFromMaxForceToZeroAlongTheRays) {
    struct Case {
        float hitDistance;
        float force;
    };
    // With distance 4 and maxForce 5: 5 * (1 - d / 4).
    for (const Case c : {Case{1, 3.75f}, Case{2, 2.5f}, Case{3.5f, 0.625f}, Case{4.5f, 0}}) {
        SCOPED_TRACE(c.hitDistance);
        Load(Area(1, {Body("Box", 0, c.hitDistance)}));
        const Vector2 f = ForceAfterOneStep("Box");
        EXPECT_NEAR(f.x, 0, 1e-4);
        EXPECT_NEAR(f.y, c.force, 1e-3);
    }
}

TEST_F(RaycastForceTest, ABodyOnOrOverTheRowIsMetAtDistanceZeroAndGetsMaxForce) {
    struct Case {
        const char* what;
        std::string body;
        float force;
    };
    for (const Case& c : {Case{"a box whose bottom edge lies on the origin", Body("Box", 0, 0), 5},
                          Case{"a box reaching over the origin", Body("Box", 0, -0.2f), 5},
                          Case{"a circle whose edge touches the origin",
                               R"({ "name": "Box", "layer": 8, "position": [0, 0.32], "components": [
                                   { "component": "Rigidbody2D", "gravityScale": 0, "mass": 2 },
                                   { "component": "CircleCollider2D", "radius": 0.32 } ] })",
                               5},
                          Case{"a box off the mask over the origin", Body("Box", 0, -0.2f, 0), 0},
                          Case{"a box just below the origin", Body("Box", 0, -0.6f), 0}}) {
        SCOPED_TRACE(c.what);
        Load(Area(1, {c.body}));
        EXPECT_NEAR(ForceAfterOneStep("Box").y, c.force, 1e-3);
    }
}

TEST_F(RaycastForceTest, AStaticColliderOverTheOriginShieldsTheBodyAbove) {
    Load(Area(1, {R"({ "name": "Wall", "layer": 8, "position": [0, 0], "components": [
                      { "component": "BoxCollider2D", "size": [0.4, 0.5] } ] })",
                  Body("Box", 0, 1)}));
    EXPECT_EQ(ForceAfterOneStep("Box").y, 0);
}

TEST_F(RaycastForceTest, FiveRaysOverFourUnitsStartAtEachWholeUnitFromTheLeftBound) {
    std::vector<std::string> bodies;
    // Narrow bodies on each ray and half-way between rays; only those on a ray are pushed.
    for (int i = 0; i <= 8; ++i) bodies.push_back(Body("B" + std::to_string(i), i * 0.5f, 1, 8, 0.2f));
    Load(Area(5, bodies));
    runtime.Frame();
    for (int i = 0; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const float vy = Get<Rigidbody2D>("B" + std::to_string(i)).velocity().y;
        if (i % 2 == 0) EXPECT_NEAR(vy * 2 / 0.02f, 3.75f, 1e-3);
        else EXPECT_EQ(vy, 0);
    }
}

TEST_F(RaycastForceTest, RayCountOneCastsFromTheLeftBoundAndZeroOrLessCastsNothing) {
    for (int count : {1, 0, -2}) {
        SCOPED_TRACE(count);
        Load(Area(count, {Body("AtLeft", 0, 1), Body("AtRight", 4, 1)}));
        runtime.Frame();
        EXPECT_NEAR(Get<Rigidbody2D>("AtLeft").velocity().y * 2 / 0.02f, count == 1 ? 3.75f : 0, 1e-3);
        EXPECT_EQ(Get<Rigidbody2D>("AtRight").velocity().y, 0);
    }
}

TEST_F(RaycastForceTest, ABodyMetByManyRaysGetsOnePushByItsNearestHit) {
    // A slanted underside over the rays at x = 0, 1 and 2: hit distances 2.0, 1.5 and 1.8.
    Load(Area(5, {R"({ "name": "Slab", "layer": 8, "components": [
        { "component": "Rigidbody2D", "gravityScale": 0, "mass": 2, "freezeRotation": true },
        { "component": "PolygonCollider2D", "points": [[-0.5, 2.25], [1, 1.5], [2.5, 1.95], [2.5, 3], [-0.5, 3]] } ] })"}));
    EXPECT_NEAR(ForceAfterOneStep("Slab").y, 5 * (1 - 1.5f / 4), 1e-3);
}

TEST_F(RaycastForceTest, BodiesBehindACollidersOnTheRayOrOffTheMaskAreLeftAlone) {
    Load(Area(3, {// x = 0: a static wall shields the body behind it.
                  R"({ "name": "Wall", "layer": 8, "position": [0, 1.25], "components": [
                      { "component": "BoxCollider2D", "size": [0.4, 0.5] } ] })",
                  Body("Shielded", 0, 2.5),
                  // x = 2: the nearer body takes the ray.
                  Body("Front", 2, 1), Body("Behind", 2, 2.5),
                  // x = 4: layer 0 is outside the default mask, so the ray passes it and meets the body above.
                  Body("Ignored", 4, 1, 0), Body("Above", 4, 2)}));
    runtime.Frame();
    auto force = [&](const char* name) { return Get<Rigidbody2D>(name).velocity().y * 2 / 0.02f; };
    EXPECT_EQ(force("Shielded"), 0);
    EXPECT_NEAR(force("Front"), 3.75f, 1e-3);
    EXPECT_EQ(force("Behind"), 0);
    EXPECT_EQ(force("Ignored"), 0);
    EXPECT_NEAR(force("Above"), 2.5f, 1e-3);
}

TEST_F(RaycastForceTest, WithoutARayLengthOrBoundsTheAreaPushesNothing) {
    struct Case {
        const char* what;
        const char* fields;
    };
    for (const Case c : {Case{"no distance bound", R"(, "distanceBound": null)"},
                         Case{"distance bound on the left bound", R"(, "distanceBound": {"ref": "Area/Left"})"},
                         Case{"no left bound", R"(, "leftBound": null)"}, Case{"no right bound", R"(, "rightBound": null)"}}) {
        SCOPED_TRACE(c.what);
        Load(Area(1, {Body("Box", 0, 1)}, c.fields));
        runtime.RunFrames(3);
        const Vector2 v = Get<Rigidbody2D>("Box").velocity();
        EXPECT_EQ(v.x, 0);
        EXPECT_EQ(v.y, 0);
    }
}

TEST_F(RaycastForceTest, TheRayLengthIsTakenOnceAndTheRowFollowsTheComponentsTurn) {
    Load(Area(1, {Body("Box", 0, 1)}));
    runtime.Frame();
    Get<Rigidbody2D>("Box").SetVelocity({0, 0});
    // Moving the distance bound later keeps the length of 4; turning the area a quarter left points the rays at -x,
    // where nothing is.
    Object("Area/Far").transform().SetPosition({0, 100});
    Object("Area").transform().SetEulerAngles({0, 0, 90});
    Get<Rigidbody2D>("Box").transform().SetPosition({-1.25f, 0});
    runtime.RunFrames(2); // the rays see the moved box once a step has placed it
    // The box's right edge is 1.05 from the row's origin.
    EXPECT_NEAR(Get<Rigidbody2D>("Box").velocity().x * 2 / 0.02f, -5 * (1 - 1.05f / 4), 2e-3);
}

} // namespace
