// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/event/BoundEvent.h"
#include "core/scene/Scene.h"
#include "mechanics/Catch.h"
#include "mechanics/Spawner.h"
#include "platform/physics2d/Collision2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using Mechanics::Catch;
using Mechanics::Spawner;

namespace {

/// Hands its trigger enters to scene data, as the game's contact relays do.
class TriggerRelay : public Component {
public:
    BoundEvent<Collider2D*> OnEnter;
    void OnTriggerEnter2D(Collider2D& other) override { OnEnter.Invoke(&other); }
    // Makes the event known by name, so that the scene data below can bind CatchCollider to it.
    static void Describe(TypeBuilder<TriggerRelay>& t) { t.Event("OnEnter", &TriggerRelay::OnEnter); }
};

// Compares axis by axis, so a failure tells which one is off. It is reported at the line in here,
// not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class CatchTest : public MechanicsTest {
protected:
    // GoogleTest calls the most derived version alone, so the base's registrations are asked for
    // explicitly before the relay is added to them.
    static void SetUpTestSuite() {
        MechanicsTest::SetUpTestSuite();
        TypeRegistry::Global().Register<TriggerRelay>("TriggerRelay");
    }
    /// A catch whose point sits at (0, 0, 2) turned 90 degrees, and a free object at (3, 5, 1).
    Catch& Make(const std::string& fields) {
        // The fields are spliced into the component's JSON after the duration, so the text passed
        // in has to begin with a comma. The pointer to the free object is looked up again on each
        // call, as the tests may load more than once.
        Load(R"({"objects": [
          { "name": "Catcher", "components": [ { "component": "Mechanics.Catch", "catchPoint": {"ref": "Catcher/Point"}, "duration": 0.5 )" +
             fields + R"( } ], "children": [ { "name": "Point", "position": [0, 0, 2], "rotation": 90 } ] },
          { "name": "Thing", "position": [3, 5, 1] } ]})");
        thing = &Object("Thing").transform();
        return Get<Catch>("Catcher");
    }
    Transform& Thing() { return *thing; }
    // Null until Make has run, so Thing() may not be used before it.
    Transform* thing = nullptr;
};

TEST_F(CatchTest, AWorldCatchTweensTheFlaggedAxesAndTheRotationOntoThePoint) {
    Catch& c = Make(R"(, "position": true, "positionY": false, "rotation": true)");
    c.CatchTransform(&Thing());
    // 0.2 s of the 0.5 s tween. The twenty frames that follow bring it to 0.6 s, past the end.
    runtime.RunFrames(10);
    EXPECT_GT(Thing().position().x, 0.1f) << "still on its way";
    runtime.RunFrames(20);
    // x and z have gone to the point's 0 and 2. The flag for y is off, so y keeps its 5.
    ExpectNear(Thing().position(), {0, 5, 2});
    EXPECT_NEAR(Thing().eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(Thing().parent(), nullptr);
}

TEST_F(CatchTest, ALocalCatchReparentsAndMovesToTheOriginOnlyWhenPositionIsOn) {
    for (const bool position : {true, false}) {
        SCOPED_TRACE(position);
        Catch& c = Make(std::string(R"(, "localCatch": true, "position": )") + (position ? "true" : "false"));
        c.CatchTransform(&Thing());
        EXPECT_EQ(Thing().parent(), &Object("Catcher/Point").transform());
        ExpectNear(Thing().position(), {3, 5, 1}); // re-parenting keeps the world place
        runtime.RunFrames(30);
        // The local origin is the point itself, so arriving there means the tween ran in the
        // point's space. Without the position flag the object is re-parented and then stays where
        // it was in the world.
        if (position) ExpectNear(Thing().localPosition(), {0, 0, 0});
        else ExpectNear(Thing().position(), {3, 5, 1});
    }
}

TEST_F(CatchTest, ACatchThroughAColliderTakesTheBodyOutOfTheSimulationAtOnce) {
    // A ball falls into a trigger that hands the ball's collider to the catch.
    Load(R"({"objects": [
      { "name": "Catcher", "components": [
          { "component": "Mechanics.Catch", "catchPoint": {"ref": "Catcher/Point"}, "position": true, "duration": 0.2 } ],
        "children": [ { "name": "Point", "position": [4, 0] } ] },
      { "name": "Net", "components": [ { "component": "BoxCollider2D", "size": [2, 1], "isTrigger": true },
          { "component": "TriggerRelay", "OnEnter": [ { "target": "Catcher", "call": "CatchCollider" } ] } ] },
      { "name": "Ball", "position": [0, 2], "components": [ { "component": "Rigidbody2D" },
          { "component": "CircleCollider2D", "radius": 0.25 } ] } ]})");
    // Runs until the catch switches the body off, for at most 2 s. The ball's lower edge is 1.25 m
    // above the net, a fall of about half a second, so the limit is reached only if the catch
    // fails.
    for (int i = 0; i < 100 && Get<Rigidbody2D>("Ball").simulated(); ++i) runtime.Frame();
    ASSERT_FALSE(Get<Rigidbody2D>("Ball").simulated());
    // Contact begins with the ball's centre at about 0.75. A height above 0 shows that it was
    // stopped near the net's upper edge and did not fall through; the tween then takes it to the
    // point with no physics pulling at it.
    const float caughtAt = Object("Ball").transform().position().y;
    runtime.RunFrames(60);
    ExpectNear(Object("Ball").transform().position(), {4, 0, 0});
    EXPECT_GT(caughtAt, 0) << "it stopped falling where it met the net";
    EXPECT_FALSE(Get<Rigidbody2D>("Ball").simulated()) << "nothing switches it back";
}

TEST_F(CatchTest, CollidersWithoutBodiesStillMoveAndMissingPiecesDoNothing) {
    Catch& c = Make(R"(, "position": true)");
    // There is a collider but no body to switch off; the catch must still move the transform.
    auto& collider = Thing().gameObject().AddComponent<BoxCollider2D>();
    c.CatchCollider(&collider);
    runtime.RunFrames(30);
    ExpectNear(Thing().position(), {0, 0, 2});

    // A collision whose incoming collider has no body, and a catch without a point.
    Thing().SetPosition({3, 5, 1});
    Collision2D staticContact;
    // The collision names a collider and no rigidbody. Unlike CatchCollider above, CatchCollision
    // does nothing in that case.
    staticContact.collider = &collider;
    c.CatchCollision(&staticContact);
    // From here on the point is missing, so the collision below is ignored although it has both a
    // collider and a body.
    c.catchPoint = nullptr;
    auto& body = Thing().gameObject().AddComponent<Rigidbody2D>();
    Collision2D contact;
    contact.collider = &collider;
    contact.rigidbody = &body;
    c.CatchCollision(&contact);
    c.CatchTransform(&Thing());
    runtime.RunFrames(30);
    // The body is still simulated, so a catch without a point gives up before it switches anything
    // off.
    EXPECT_TRUE(body.simulated());
    // Only x is compared, because the body now falls and its y changes over these frames.
    EXPECT_NEAR(Thing().position().x, 3, 1e-4);
}

TEST_F(CatchTest, SpawnCopiesTheOriginalAtTheSpawnersPlaceEachTime) {
    Load(R"({"objects": [
      { "name": "Spawner", "position": [2, 3], "rotation": 45, "components": [
          { "component": "Mechanics.Spawner", "original": {"ref": "Holder/Crate"} } ] },
      { "name": "Empty", "components": [ { "component": "Mechanics.Spawner" } ] },
      { "name": "Holder", "children": [ { "name": "Crate", "position": [-5, 0] } ] } ]})");
    auto& spawner = Get<Spawner>("Spawner");
    std::vector<SceneObject*> announced;
    // Both spawners report to the same list. The one without an original must add nothing to it,
    // which is why two entries are expected after three calls.
    for (Spawner* s : {&spawner, &Get<Spawner>("Empty")})
        s->OnSpawn.AddListener(nullptr, [&](SceneObject* o) { announced.push_back(o); });
    spawner.Spawn();
    spawner.Spawn();
    Get<Spawner>("Empty").Spawn();
    SceneObject* crate = runtime.scenes().FindObject("Holder/Crate");
    // The event carries the original, not the new copy, so the same object is announced twice.
    EXPECT_EQ(announced, (std::vector<SceneObject*>{crate, crate}));
    int copies = 0;
    // Copies are made at the scene root while the original sits under Holder, so counting the
    // roots by name leaves the original out.
    for (const auto& root : runtime.scenes().GetActiveScene().roots()) {
        if (root->name() != "Crate") continue;
        ++copies;
        ExpectNear(root->transform().position(), {2, 3, 0});
        EXPECT_NEAR(root->transform().eulerAngles().z, 45, 1e-3);
    }
    EXPECT_EQ(copies, 2);
}

TEST_F(CatchTest, SpawnCopiesATemplateAtTheSpawnersPlaceAndAnnouncesNoSceneObject) {
    Load(R"({"objects": [
      { "name": "Spawner", "position": [2, 3], "rotation": 45, "components": [
          { "component": "Mechanics.Spawner", "original": {"template": "templates/Crate.json"} } ] } ]})");
    auto& spawner = Get<Spawner>("Spawner");
    std::vector<SceneObject*> announced;
    spawner.OnSpawn.AddListener(nullptr, [&](SceneObject* o) { announced.push_back(o); });
    spawner.Spawn();
    spawner.Spawn();
    // The original is a template here and no object of the scene, so the event still fires for
    // each spawn but carries null.
    EXPECT_EQ(announced, (std::vector<SceneObject*>{nullptr, nullptr}));
    int copies = 0;
    for (const auto& root : runtime.scenes().GetActiveScene().roots()) {
        if (root->name() != "Crate") continue;
        ++copies;
        ExpectNear(root->transform().position(), {2, 3, 0});
        EXPECT_NEAR(root->transform().eulerAngles().z, 45, 1e-3);
        // The collider and the Lid child come from the template, so finding them on the copy shows
        // that components and children were copied along with the object.
        EXPECT_NE(root->GetComponent<BoxCollider2D>(), nullptr);
        EXPECT_NE(root->FindChild("Lid"), nullptr);
    }
    EXPECT_EQ(copies, 2);
}

} // namespace
