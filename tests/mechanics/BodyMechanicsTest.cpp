// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/event/BoundEvent.h"
#include "core/log/Log.h"
#include "mechanics/PlatformAttaching.h"
#include "mechanics/RigidbodyController.h"
#include "mechanics/RigidbodyFollowing.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/ParticleEmitter2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Engine::Testing;
using Mechanics::RigidbodyController;
using ::testing::Contains;

namespace {

/// Hands its collision enters and exits to scene data, as the game's contact relays do.
class CollisionRelay : public Component {
public:
    BoundEvent<Collision2D*> OnEnter;
    BoundEvent<Collision2D*> OnExit;
    void OnCollisionEnter2D(Collision2D& c) override { OnEnter.Invoke(&c); }
    void OnCollisionExit2D(Collision2D& c) override { OnExit.Invoke(&c); }
    // The names given here are the keys under which the scene data lists the calls to make, so
    // they must match the JSON.
    static void Describe(TypeBuilder<CollisionRelay>& t) {
        t.Event("OnEnter", &CollisionRelay::OnEnter);
        t.Event("OnExit", &CollisionRelay::OnExit);
    }
};

class BodyMechanicsTest : public MechanicsTest {
protected:
    // This hides the base's static function of the same name and GoogleTest runs just this one, so
    // the base's set-up has to be called by hand. The relay must be registered before a scene that
    // names it is loaded.
    static void SetUpTestSuite() {
        MechanicsTest::SetUpTestSuite();
        TypeRegistry::Global().Register<CollisionRelay>("CollisionRelay");
    }
};

TEST_F(BodyMechanicsTest, ARiderBecomesThePlatformsChildMovesWithItAndLeavesAtTheSceneRoot) {
    Load(R"({"objects": [
      { "name": "Platform", "components": [
          { "component": "Rigidbody2D", "bodyType": "Kinematic" }, { "component": "BoxCollider2D", "size": [4, 0.5] },
          { "component": "Mechanics.RigidbodyController", "velocity": [1, 0] },
          { "component": "PlatformAttaching" },
          { "component": "CollisionRelay",
            "OnEnter": [ { "target": "Platform", "call": "CollisionEnter2D" } ],
            "OnExit": [ { "target": "Platform", "call": "CollisionExit2D" } ] } ] },
      { "name": "Holder", "children": [
          { "name": "Crate", "position": [0, 1], "components": [
              { "component": "Rigidbody2D" }, { "component": "BoxCollider2D", "size": [0.5, 0.5] } ] } ] } ]})");
    // Held as a reference because the path stops being true once the crate has moved from Holder
    // to the platform.
    SceneObject& crate = Object("Holder/Crate");
    // The crate's underside starts at 0.75 and the platform's top is at 0.25. A fall of 0.5 m
    // takes about 0.32 s, so 40 frames of 0.02 s leave time to land and settle.
    runtime.RunFrames(40);
    ASSERT_EQ(crate.parent(), &Object("Platform")) << "landed and attached";
    const float startX = crate.transform().position().x;
    // The velocity in the scene data does nothing until it is applied, so the platform stood still
    // while the crate landed.
    Get<RigidbodyController>("Platform").ApplyVelocity();
    runtime.RunFrames(100); // two seconds at 1 m/s
    EXPECT_NEAR(Object("Platform").transform().position().x, 2, 0.03);
    EXPECT_NEAR(crate.transform().position().x - startX, 2, 0.15);
    // Thrown off: the contact ends and the crate goes to the scene root, not back to Holder.
    crate.GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
    // In 0.2 s the crate rises about 1.4 m, well clear of the platform, so the contact's exit has
    // been relayed by then.
    runtime.RunFrames(10);
    EXPECT_EQ(crate.parent(), nullptr);
}

TEST_F(BodyMechanicsTest, KinematicBodiesAndBodiesGivenAnotherParentAreLeftAlone) {
    Load(R"({"objects": [
      { "name": "Platform", "components": [ { "component": "PlatformAttaching" } ] },
      { "name": "Elsewhere" },
      { "name": "Lift", "components": [ { "component": "Rigidbody2D", "bodyType": "Kinematic" } ] },
      { "name": "Crate", "components": [ { "component": "Rigidbody2D" } ] } ]})");
    auto& platform = Get<PlatformAttaching>("Platform");
    // The collisions are built by hand and passed straight to the handlers, without physics. The
    // one called none has no rigidbody and must be ignored.
    Collision2D lift, crate, none;
    lift.rigidbody = &Get<Rigidbody2D>("Lift");
    crate.rigidbody = &Get<Rigidbody2D>("Crate");
    platform.CollisionEnter2D(&lift);
    platform.CollisionEnter2D(&none);
    EXPECT_EQ(Object("Lift").parent(), nullptr);
    platform.CollisionEnter2D(&crate);
    SceneObject& c = crate.rigidbody->gameObject();
    ASSERT_EQ(c.parent(), &Object("Platform"));
    // The crate changes parent while it still counts as touching the platform. The exit may detach
    // it only if the platform is still its parent, or it would be torn from its new place.
    c.transform().SetParent(&Object("Elsewhere").transform());
    platform.CollisionExit2D(&crate);
    EXPECT_EQ(c.parent(), &Object("Elsewhere"));
}

TEST_F(BodyMechanicsTest, TheControllerSetsOrAddsToItsOwnBody) {
    Load(R"({"objects": [
      { "name": "Turned", "rotation": 90, "components": [
          { "component": "Rigidbody2D", "gravityScale": 0, "mass": 2 }, { "component": "BoxCollider2D" },
          { "component": "Mechanics.RigidbodyController", "velocity": [1, 0], "angularVelocity": 30 } ] },
      { "name": "Bodiless", "components": [ { "component": "Mechanics.RigidbodyController", "velocity": [1, 0] } ] } ]})");
    auto& c = Get<RigidbodyController>("Turned");
    Rigidbody2D& body = *c.Rigidbody();
    // The object is turned by 90 degrees, so its own (1, 0) points along the world's (0, 1).
    // Without gravity the body keeps the velocities set here from frame to frame.
    c.ApplyRelativeVelocity();
    EXPECT_NEAR(body.velocity().x, 0, 1e-5);
    EXPECT_NEAR(body.velocity().y, 1, 1e-5);
    c.velocity = {3, 4};
    c.ApplyVelocity();
    EXPECT_EQ(body.velocity(), (Vector2{3, 4}));
    // A force of (10, 0) for one 0.02 s step on 2 kg adds 0.1 m/s.
    c.velocity = {10, 0};
    c.ApplyForceByVelocity();
    // A force acts during the physics step, unlike the velocity calls, whose result can be read at
    // once. It adds to the (3, 4) already there, hence 3.1.
    runtime.Frame();
    EXPECT_NEAR(body.velocity().x, 3.1f, 1e-4);
    EXPECT_NEAR(body.velocity().y, 4, 1e-4);
    // Without an argument the controller uses its own field, 30 from the scene data; the overload
    // below uses the value it is given.
    c.ApplyAngularVelocity();
    EXPECT_NEAR(body.angularVelocity(), 30, 1e-3);
    c.ApplyAngularVelocity(-45);
    EXPECT_NEAR(body.angularVelocity(), -45, 1e-3);

    auto& bodiless = Get<RigidbodyController>("Bodiless");
    EXPECT_EQ(bodiless.Rigidbody(), nullptr);
    // There is nothing to compare: these calls pass if they return without a body to act on.
    bodiless.ApplyVelocity();
    bodiless.ApplyTorque();
    // The body is looked up again once the one found before is gone.
    runtime.DestroyNow(&body);
    EXPECT_EQ(c.Rigidbody(), nullptr);
    // The controller found no body just before, and that miss must not be remembered either: a
    // body added later has to be picked up.
    Rigidbody2D& fresh = Object("Turned").AddComponent<Rigidbody2D>();
    EXPECT_EQ(c.Rigidbody(), &fresh);
}

TEST_F(BodyMechanicsTest, ParticlesPushWhatTheyHitIfItHasABodyAndNameItEitherWay) {
    // Clears what earlier steps logged, so the names found below come from this test's hits.
    log.Clear();
    Load(R"({"objects": [
      { "name": "Hose", "components": [
          { "component": "ParticleEmitter2D", "rate": 0, "speed": 20, "spreadAngle": 0, "gravityScale": 0 },
          { "component": "Mechanics.ParticleCollisionForce", "force": 50 } ] },
      { "name": "Ball", "position": [0, 2], "components": [
          { "component": "Rigidbody2D", "gravityScale": 0 }, { "component": "CircleCollider2D", "radius": 0.5 } ] },
      { "name": "Rock", "position": [3, 2], "components": [ { "component": "BoxCollider2D" } ] } ]})");
    // With a rate of 0 the hose sends out just the particles asked for. One particle at 20 m/s,
    // without spread or gravity, flies straight up and covers the 1.5 m to the ball's edge in
    // 0.075 s, well inside the 0.4 s that are run.
    Object("Hose").GetComponent<ParticleEmitter2D>()->Emit(1);
    runtime.RunFrames(20);
    EXPECT_GT(Get<Rigidbody2D>("Ball").velocity().y, 0.5f) << "pushed along the hose's up axis";
    EXPECT_THAT(log.Texts(LogKind::Debug), Contains("Ball"));
    // Turned towards the rock, which has no body: nothing to push, but the hit is still logged.
    Object("Hose").transform().SetEulerAngles({0, 0, -56.31f});
    Object("Hose").GetComponent<ParticleEmitter2D>()->Emit(1);
    runtime.RunFrames(20);
    EXPECT_THAT(log.Texts(LogKind::Debug), Contains("Rock"));
}

TEST_F(BodyMechanicsTest, AFollowingBodyArrivesAtTheTargetAtTheNextStepAndLogsItsVelocity) {
    log.Clear();
    Load(R"({"objects": [
      { "name": "Target", "position": [1, 0] },
      { "name": "Follower", "components": [ { "component": "Rigidbody2D", "bodyType": "Kinematic" },
          { "component": "Mechanics.RigidbodyFollowing", "target": {"ref": "Target"} } ] } ]})");
    // A velocity set by hand makes the logged line predictable. It is read before following has
    // changed it, so the first line shows exactly this value, with two decimals.
    Get<Rigidbody2D>("Follower").SetVelocity({0, -2.5f});
    runtime.Frame();
    EXPECT_EQ(log.Texts(LogKind::Debug), std::vector<std::string>{"(0.00, -2.50)"});
    // The move asked for in the first frame is complete after this one.
    runtime.Frame();
    EXPECT_NEAR(Object("Follower").transform().position().x, 1, 1e-4);
    EXPECT_EQ(log.Texts(LogKind::Debug).size(), 2u) << "one line a step";
    Get<Mechanics::RigidbodyFollowing>("Follower").SetEnabled(false);
    // The target jumps away after the component is disabled, so a follower that still reacted
    // would be near x = 5 after these frames.
    Object("Target").transform().SetPosition({5, 0, 0});
    runtime.RunFrames(5);
    EXPECT_LT(Object("Follower").transform().position().x, 2);
}

} // namespace
