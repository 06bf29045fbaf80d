// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

#include "core/time/Time.h"
#include "core/math/Mathf.h"

#include <box2d/b2_body.h>
#include "platform/physics2d/Physics2D.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Puts bodies and colliders into a live world, lets time pass and compares where they end up with
// numbers worked out by hand. runtime.RunFrames and runtime.Frame run the whole frame, FixedUpdate
// and physics step included, while world->Step runs the step alone. With the fixture's clock a
// frame makes one step of 0.02 seconds, so 50 frames are one second. Transform and body each hold
// a position: the step takes up what code wrote to the transform and writes the body's motion
// back.
class PhysicsWorldTest : public PhysicsTest {};

// Records the world's step count at each FixedUpdate, to show FixedUpdate runs before the step.
class StepProbe : public Component {
public:
    std::vector<int64_t> seen;
    void FixedUpdate() override { seen.push_back((*Service<PhysicsWorld>()).stepCount()); }
};

TEST_F(PhysicsWorldTest, ABoxDroppedOnTheGroundComesToRestOnIt) {
    Ground();
    SceneObject& box = Box("Box", {0.3f, 3});
    runtime.RunFrames(150);
    auto& rb = *box.GetComponent<Rigidbody2D>();
    // Box2D keeps a skin of about a centimetre around polygons.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box.transform().position().x, 0.3f, 1e-3f);
    EXPECT_NEAR(rb.velocity().Magnitude(), 0, 1e-3f);
    // The angle is compared around the circle, so a tiny tilt passes whether it reads as -0.1 or
    // as 359.9.
    EXPECT_NEAR(Mathf::DeltaAngle(0, box.transform().eulerAngles().z), 0, 0.5f);
    runtime.RunFrames(100);
    EXPECT_FALSE(rb.IsAwake());
    EXPECT_NEAR(box.transform().position().y, rb.position().y, 1e-6f);
}

TEST_F(PhysicsWorldTest, FixedUpdatesRunBeforeEachStepAtMostFiveAFrameAndNoneAtTimeScaleZero) {
    auto& probe = runtime.CreateObject("Probe").AddComponent<StepProbe>();
    runtime.RunFrames(3);
    EXPECT_EQ(world->stepCount(), 3);
    EXPECT_EQ(probe.seen, (std::vector<int64_t>{0, 1, 2}));

    Time::SetTimeScale(0);
    runtime.RunFrames(10);
    EXPECT_EQ(world->stepCount(), 3);

    Time::SetTimeScale(1);
    // Half a second is worth 25 steps of 0.02, yet the count goes from 3 to 8: the frame stops at
    // five, and FixedUpdate has run once for each of them.
    runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.5));
    runtime.Frame();
    EXPECT_EQ(world->stepCount(), 8);
    EXPECT_EQ(probe.seen.size(), 8u);
}

TEST_F(PhysicsWorldTest, AKinematicBodyIsNeverPushed) {
    // The platform is 0.5 thick, so its top is at 0.25, the height the box's centre must stay
    // above.
    SceneObject& platform = Box("Platform", {0, 0}, {4, 0.5f}, true, RigidbodyType2D::Kinematic);
    auto& prb = *platform.GetComponent<Rigidbody2D>();
    prb.SetVelocity({1, 0});
    SceneObject& heavy = Box("Heavy", {0, 2});
    heavy.GetComponent<Rigidbody2D>()->SetMass(100);
    // At 20 units a second the box covers 0.4 in a step. If contact could push the platform, a
    // mass of 100 at this speed would show in its velocity or its y.
    heavy.GetComponent<Rigidbody2D>()->SetVelocity({0, -20});
    runtime.RunFrames(50);
    EXPECT_NEAR(prb.velocity().x, 1, 1e-5f);
    EXPECT_NEAR(prb.velocity().y, 0, 1e-5f);
    EXPECT_NEAR(platform.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(platform.transform().position().y, 0, 1e-5f);
    EXPECT_GT(heavy.transform().position().y, 0.25f); // it lies on the platform, not through it
}

TEST_F(PhysicsWorldTest, SimulatedFalseStopsAFallingBodyWhereItIs) {
    SceneObject& box = Box("Box", {0, 10});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    runtime.RunFrames(10);
    const Vector3 at = box.transform().position();
    EXPECT_LT(at.y, 10);
    rb.SetSimulated(false);
    runtime.RunFrames(20);
    // Compared exactly: nothing may write the transform of a body that is out of the simulation.
    EXPECT_EQ(box.transform().position(), at);
    rb.SetSimulated(true);
    runtime.RunFrames(5);
    EXPECT_LT(box.transform().position().y, at.y);
}

struct ForceCase {
    ForceMode2D mode;
    float mass;
    Vector2 force;
    Vector2 expectedVelocity;
};

TEST_F(PhysicsWorldTest, AddForceChangesVelocityByForceOverMassTimesStepAndImpulseAtOnce) {
    // A force gives force / mass * step: 10 / 2 * 0.02 = 0.1 and 5 / 0.5 * 0.02 = 0.2. An impulse
    // leaves the step out: 10 / 2 = 5.
    const ForceCase cases[] = {
        {ForceMode2D::Force, 2, {10, 0}, {0.1f, 0}},
        {ForceMode2D::Force, 0.5f, {0, 5}, {0, 0.2f}},
        {ForceMode2D::Impulse, 2, {10, 0}, {5, 0}},
    };
    for (const ForceCase& c : cases) {
        SceneObject& box = Box("Box", {0, 0});
        auto& rb = *box.GetComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        rb.SetMass(c.mass);
        rb.AddForce(c.force, c.mode);
        world->Step(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity.x, 1e-5f) << c.mass;
        EXPECT_NEAR(rb.velocity().y, c.expectedVelocity.y, 1e-5f) << c.mass;
        // A force acts for one step only.
        world->Step(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity.x, 1e-5f) << c.mass;
        // Destroy leaves the removal to ProcessDestroys. Without both, the next case's box would
        // start inside this one and the contact would push them apart.
        Destroy(&box);
        runtime.ProcessDestroys();
    }
}

TEST_F(PhysicsWorldTest, AddRelativeForceUsesTheBodysOwnAxes) {
    SceneObject& box = Box("Box", {0, 0});
    box.transform().SetEulerAngles({0, 0, 90});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    world->Step(0.02f); // the rotation set on the transform reaches the body at the step
    // Turned by 90 degrees, the body's own x axis points along the world's y, so a push of (1, 0)
    // shows up as (0, 1). An impulse can be read back without a step.
    rb.AddRelativeForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 1, 1e-5f);
}

TEST_F(PhysicsWorldTest, AngularVelocityReadsAndWritesDegreesPerSecond) {
    SceneObject& box = Box("Box", {0, 0});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(90);
    EXPECT_NEAR(rb.angularVelocity(), 90, 1e-4f);
    runtime.RunFrames(50); // one second
    EXPECT_NEAR(box.transform().eulerAngles().z, 90, 0.05f);
    EXPECT_NEAR(rb.rotation(), 90, 0.05f);
}

TEST_F(PhysicsWorldTest, FreezeRotationKeepsTheConfiguredMass) {
    SceneObject& box = Box("Box", {0, 0});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    rb.SetMass(3);
    // Box2D recomputes a body's mass from its fixtures when fixed rotation is switched, which
    // would replace the 3 set above, so the Box2D body itself is asked for its mass.
    rb.SetFreezeRotation(true);
    EXPECT_NEAR(rb.body()->GetMass(), 3, 1e-5f);
    rb.SetAngularVelocity(90);
    runtime.RunFrames(5);
    EXPECT_NEAR(rb.angularVelocity(), 0, 1e-5f);
}

TEST_F(PhysicsWorldTest, ABodyUnderAPlatformThatCodeMovesRidesWithItAndStaysWhereItIsOnceLeft) {
    SceneObject& platform = runtime.CreateObject("Platform");
    platform.transform().SetPosition({-3, 0});
    SceneObject& box = Box("Box", {2, 1});
    box.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    box.transform().SetParent(&platform.transform());
    runtime.Frame();
    EXPECT_NEAR(box.transform().position().x, 2, 1e-4f) << "a new parent does not move it";
    // The platform has no body, so its moves come from code alone and the child is carried along:
    // after four rounds the box's body is at (3, 1.4), after ten at (4.5, 2).
    for (int i = 1; i <= 10; ++i) {
        platform.transform().Translate({0.25f, 0.1f});
        runtime.Frame();
        EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().x, 2 + 0.25f * i, 1e-4f) << i;
        EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().y, 1 + 0.1f * i, 1e-4f) << i;
    }
    box.transform().SetParent(nullptr);
    platform.transform().Translate({5, 0});
    runtime.RunFrames(3);
    EXPECT_NEAR(box.transform().position().x, 4.5f, 1e-4f);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().x, 4.5f, 1e-4f);
}

TEST_F(PhysicsWorldTest, ABodyUnderABodyThatTheStepMovesIsNotCarriedByIt) {
    SceneObject& lift = Box("Lift", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
    SceneObject& box = Box("Box", {3, 0});
    box.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // Parented as in the test above, but this parent is moved by the step: 2 units a second for
    // 0.2 seconds is 0.4. The box is 3 units away, so no contact can move it either.
    box.transform().SetParent(&lift.transform());
    lift.GetComponent<Rigidbody2D>()->SetVelocity({0, 2});
    runtime.RunFrames(10);
    EXPECT_NEAR(lift.transform().position().y, 0.4f, 1e-4f);
    EXPECT_NEAR(box.transform().position().y, 0, 1e-4f);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().y, 0, 1e-4f);
}

TEST_F(PhysicsWorldTest, MovingATransformByCodeTeleportsItsBody) {
    SceneObject& box = Box("Box", {0, 0});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    box.transform().SetPosition({5, 4});
    box.transform().SetEulerAngles({0, 0, 30});
    runtime.Frame();
    EXPECT_NEAR(rb.position().x, 5, 1e-5f);
    EXPECT_NEAR(rb.position().y, 4, 1e-5f);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3f);

    // A static collider moved by code follows too.
    SceneObject& wall = Box("Wall", {0, -3}, {1, 1}, false);
    // The ray starts at x 0 and meets the wall's near face at 8 - 0.5 = 7.5. Had the collider
    // stayed behind, the ray would begin inside it.
    wall.transform().SetPosition({8, -3});
    runtime.Frame();
    const RaycastHit2D hit = Physics2D::Raycast({0, -3}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall.GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.distance, 7.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, MovePositionArrivesAtTheNextStep) {
    SceneObject& k = Box("Kinematic", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
    SceneObject& d = Box("Dynamic", {0, 5});
    d.GetComponent<Rigidbody2D>()->SetLinearDrag(0.5f);
    k.GetComponent<Rigidbody2D>()->MovePosition({1, 0.5f});
    d.GetComponent<Rigidbody2D>()->MovePosition({0.5f, 5});
    world->Step(0.02f);
    EXPECT_NEAR(k.transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(k.transform().position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(k.GetComponent<Rigidbody2D>()->velocity().Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(d.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(d.transform().position().y, 5, 1e-4f);
}

TEST_F(PhysicsWorldTest, ObjectScaleAppliesToShapes) {
    Ground();
    SceneObject& box = Box("Tall", {0, 5});
    // The scale is set after the collider is made here and before it for the ball, so both orders
    // are covered. Half of a height of 3 rests at 1.5, a radius of 0.5 doubled at 1.0.
    box.transform().SetLocalScale({1, 3, 1});
    SceneObject& ball = runtime.CreateObject("Ball");
    ball.transform().SetPosition({4, 5});
    ball.transform().SetLocalScale({2, 2, 1});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>(); // radius 0.5 before scale
    runtime.RunFrames(200);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
}

} // namespace
