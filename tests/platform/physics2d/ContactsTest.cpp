// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Drops bodies onto ground, sensors and other shapes, and checks which contact hooks run, how
// often, and what their records hold. A frame is exactly one physics step, so hook counts can be
// compared with frame counts. Counter components collect the results on both sides of a contact.
// Small helper components change the world from inside their own enter hook, by reshaping, adding
// or destroying, to check that a delivery already under way copes with it. Further tests cover
// child colliders, stopped bodies, layers and shapes other than boxes.
class ContactsTest : public PhysicsTest {
protected:
    // A 2 x 2 sensor at the origin and a ball falling through it from y = 3.
    void SensorAndBall() {
        // Made without a body, so the sensor stays in place while the ball falls.
        sensor = &Box("Sensor", {0, 0}, {2, 2}, false);
        sensor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        sensorCounter = &sensor->AddComponent<ContactCounter>();
        ball = &runtime.CreateObject("Ball");
        ball->transform().SetPosition({0, 3});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>().SetRadius(0.25f);
        ballCounter = &ball->AddComponent<ContactCounter>();
    }

    SceneObject* sensor = nullptr;
    SceneObject* ball = nullptr;
    ContactCounter* sensorCounter = nullptr;
    ContactCounter* ballCounter = nullptr;
};

TEST_F(ContactsTest, ABodyPassingThroughASensorEntersStaysAndExitsOnce) {
    SensorAndBall();
    int stepsInside = 0;
    // 150 steps of 0.02 s are 3 s, enough for the ball to fall well clear of the sensor.
    for (int i = 0; i < 150; ++i) {
        runtime.Frame();
        const float y = ball->transform().position().y;
        // The sensor spans y = -1 to 1 and the radius is 0.25, so the two overlap while the ball's
        // centre is between -1.25 and 1.25.
        if (y - 0.25f < 1 && y + 0.25f > -1) ++stepsInside;
    }
    EXPECT_LT(ball->transform().position().y, -5); // a trigger does not stop it
    for (ContactCounter* c : {sensorCounter, ballCounter}) {
        EXPECT_EQ(c->triggerEnter, 1);
        EXPECT_EQ(c->triggerExit, 1);
        // A stay every step while touching, except the step of the enter.
        EXPECT_NEAR(c->triggerStay, stepsInside - 1, 1);
        // A pair with a trigger in it must reach the trigger hooks only, never the collision
        // hooks.
        EXPECT_EQ(c->enter + c->stay + c->exit, 0);
    }
    // Stays are counted but not logged, so the log holds just the two edges.
    EXPECT_THAT(sensorCounter->log, ElementsAre("TriggerEnter:Ball", "TriggerExit:Ball"));
    EXPECT_THAT(ballCounter->log, ElementsAre("TriggerEnter:Sensor", "TriggerExit:Sensor"));
}

TEST_F(ContactsTest, TheCollisionRecordNamesTheIncomingAndOwnSides) {
    SceneObject& ground = Ground();
    auto& groundCounter = ground.AddComponent<ContactCounter>();
    SceneObject& box = Box("Box", {0, 2});
    auto& boxCounter = box.AddComponent<ContactCounter>();
    runtime.RunFrames(60);
    auto* groundCollider = ground.GetComponent<BoxCollider2D>();
    auto* boxCollider = box.GetComponent<BoxCollider2D>();
    auto* boxBody = box.GetComponent<Rigidbody2D>();

    // The record below means something only after an enter, hence the assertion that stops the
    // test.
    ASSERT_EQ(boxCounter.enter, 1);
    const Collision2D& b = boxCounter.lastEnter;
    // The plain fields name the incoming side, the fields with "other" the receiver's own. The
    // ground has no body, so rigidbody is null.
    EXPECT_EQ(b.collider, groundCollider);
    EXPECT_EQ(b.rigidbody, nullptr);
    EXPECT_EQ(b.otherCollider, boxCollider);
    EXPECT_EQ(b.otherRigidbody, boxBody);
    EXPECT_EQ(&b.gameObject(), &ground);
    ASSERT_GE(b.contactCount(), 1);
    // The normal points towards the receiver: up for the box, and down in the ground's record of
    // the same contact.
    EXPECT_NEAR(b.GetContact(0).normal.y, 1, 1e-4f);
    EXPECT_NEAR(b.GetContact(0).point.y, 0, 0.05f);
    // Falling about 1.5 m: the impact speed, not the speed after the solve.
    EXPECT_GT(b.relativeVelocity.y, 4);

    ASSERT_EQ(groundCounter.enter, 1);
    const Collision2D& g = groundCounter.lastEnter;
    EXPECT_EQ(g.collider, boxCollider);
    EXPECT_EQ(g.rigidbody, boxBody);
    EXPECT_EQ(g.otherCollider, groundCollider);
    EXPECT_NEAR(g.GetContact(0).normal.y, -1, 1e-4f);
    // The velocity is the incoming side's minus the receiver's own, so the two records have
    // opposite signs.
    EXPECT_LT(g.relativeVelocity.y, -4);

    EXPECT_GT(boxCounter.stay, 10);
    // Both sides are told of the same steps, so their stay counts must agree exactly.
    EXPECT_EQ(boxCounter.stay, groundCounter.stay);
    EXPECT_EQ(boxCounter.exit, 0);
}

// Reshapes its own collider inside the enter hook before reading the record, as a game piece that grows on landing.
class ReshapeOnEnter : public Component {
public:
    void OnCollisionEnter2D(Collision2D& c) override {
        // Grows the box from 1 to 1.2 while its contact is being delivered. The points are read
        // only afterwards, so they must not depend on the old shape.
        GetComponent<BoxCollider2D>()->SetSize({1.2f, 1.2f});
        count = c.contactCount();
        if (count > 0) normalY = c.GetContact(0).normal.y;
    }
    // Starts at -1 so that a hook that never ran differs from one that found no points.
    int count = -1;
    float normalY = 0;
};

TEST_F(ContactsTest, ARecordKeepsItsPointsWhenTheHookRebuildsTheColliderBeforeReadingThem) {
    Ground();
    SceneObject& box = Box("Box", {0, 2});
    auto& hook = box.AddComponent<ReshapeOnEnter>();
    runtime.RunFrames(60);
    EXPECT_GE(hook.count, 1);
    EXPECT_NEAR(hook.normalY, 1, 1e-4f);
}

// Adds a counter to the object it lands on, from inside its own hook.
class TagOnEnter : public Component {
public:
    void OnCollisionEnter2D(Collision2D& c) override {
        // Adds one counter at most. The guard keeps later landings from adding more to whatever
        // they hit.
        if (!added) added = &c.gameObject().AddComponent<ContactCounter>();
    }
    ContactCounter* added = nullptr;
};

TEST_F(ContactsTest, ReceiversAddedAndRemovedWhileBodiesRestAreSeenAtTheNextStep) {
    SceneObject& ground = Ground();
    // The box's lower side starts 0.1 above the ground, so it settles early and has time to fall
    // asleep within the 60 steps.
    SceneObject& box = Box("Box", {0, 0.6f});
    runtime.RunFrames(60); // at rest, and no one listening on either side
    ASSERT_FALSE(box.GetComponent<Rigidbody2D>()->IsAwake());
    auto& counter = ground.AddComponent<ContactCounter>();
    runtime.RunFrames(3);
    // One stay per step, although the box is asleep and the contact began before the counter
    // existed.
    EXPECT_EQ(counter.stay, 3);
    // The frames after this check that the removed receiver is no longer called. The reference
    // must not be used from here on.
    Destroy(&counter);
    runtime.RunFrames(3);

    // A hook that adds a receiver on the other side: the new one takes the stays from the next step on.
    SceneObject& dropped = Box("Dropped", {3, 2});
    auto& tagger = dropped.AddComponent<TagOnEnter>();
    runtime.RunFrames(60);
    ASSERT_NE(tagger.added, nullptr);
    EXPECT_GT(tagger.added->stay, 10);
    // The enter was already being delivered when the counter was added, so it sees stays but no
    // "Enter" entry.
    EXPECT_THAT(tagger.added->log, ::testing::IsEmpty());
}

// On its first enter, destroys a target at once, as a synchronous scene load does.
class DestroyOnEnter : public Component {
public:
    void OnCollisionEnter2D(Collision2D&) override {
        // The target pointer is left dangling once the object is gone, so done makes sure it is
        // used only once.
        if (target && !done) {
            done = true;
            Runtime::Current()->DestroyNow(target);
        }
    }
    Object* target = nullptr;
    bool done = false;
};

TEST_F(ContactsTest, AReceiverDestroyedByAnEarlierHookOfTheSameDeliveryIsSkipped) {
    // The receivers are collected before the first hook runs; the destroyed one must not be reached.
    SceneObject& ground = Ground();
    auto& groundCounter = ground.AddComponent<ContactCounter>();
    SceneObject& box = Box("Box", {0, 2});
    // The order of adding matters: the destroyer's hook has to run before the victim's turn, and
    // the survivor's after it.
    auto& destroyer = box.AddComponent<DestroyOnEnter>();
    auto* victim = &box.AddComponent<ContactCounter>();
    auto& survivor = box.AddComponent<ContactCounter>();
    destroyer.target = victim;
    runtime.RunFrames(80);
    ASSERT_TRUE(destroyer.done);
    // The lookup gives the first match, which is the survivor now that the victim before it is
    // gone.
    EXPECT_EQ(box.GetComponent<ContactCounter>(), &survivor);
    // Only the destroyed receiver is passed over. The one after it and the ground still get their
    // enter.
    EXPECT_EQ(survivor.enter, 1);
    EXPECT_EQ(groundCounter.enter, 1);
    EXPECT_GT(survivor.stay, 10);
}

TEST_F(ContactsTest, AHookThatDestroysTheIncomingObjectEndsTheDelivery) {
    SceneObject& ground = Ground();
    auto& destroyer = ground.AddComponent<DestroyOnEnter>();
    // Added after the destroyer, so its enter would be due only when the box no longer exists.
    auto& groundCounter = ground.AddComponent<ContactCounter>();
    SceneObject& box = Box("Box", {0, 2});
    // A Ref reads as empty once its object is destroyed, where a plain reference would dangle.
    Ref<ContactCounter> boxCounter(&box.AddComponent<ContactCounter>());
    destroyer.target = &box;
    runtime.RunFrames(80);
    ASSERT_TRUE(destroyer.done);
    EXPECT_FALSE(boxCounter);
    // The ground's later receiver and the box's side never ran, and the box's exit came while it still existed.
    EXPECT_EQ(groundCounter.enter, 0);
    EXPECT_EQ(groundCounter.stay, 0);
    // The exit arrives although the enter was never delivered here, so a receiver cannot count on
    // the two coming in pairs.
    EXPECT_THAT(groundCounter.log, ::testing::ElementsAre("Exit:Box"));
}

TEST_F(ContactsTest, HooksReachTheBodysObjectFromAChildCollider) {
    Ground();
    SceneObject& body = runtime.CreateObject("Body");
    body.transform().SetPosition({0, 2});
    body.AddComponent<Rigidbody2D>();
    auto& bodyCounter = body.AddComponent<ContactCounter>();
    SceneObject& foot = runtime.CreateObject("Foot", &body);
    foot.transform().SetLocalPosition({0, -0.5f});
    auto& footCollider = foot.AddComponent<BoxCollider2D>();
    footCollider.SetSize({1, 0.2f});
    auto& footCounter = foot.AddComponent<ContactCounter>();
    // The foot has no body of its own and belongs to the one on its parent.
    EXPECT_EQ(footCollider.attachedRigidbody(), body.GetComponent<Rigidbody2D>());
    runtime.RunFrames(80);
    // The collider's own object and the body's object each get the hook, once per contact.
    EXPECT_EQ(bodyCounter.enter, 1);
    EXPECT_EQ(footCounter.enter, 1);
    // Even the receiver on the body is told which child collider was touched.
    EXPECT_EQ(bodyCounter.lastEnter.otherCollider, &footCollider);
    // The foot's centre is 0.5 below the body and its half height is 0.1, so the body rests at
    // 0.6.
    EXPECT_NEAR(body.transform().position().y, 0.6f, 0.03f);
}

TEST_F(ContactsTest, ContactsExitWhenABodyStopsSimulatingAndNoNewOnesBegin) {
    SceneObject& ground = Ground();
    auto& groundCounter = ground.AddComponent<ContactCounter>();
    SceneObject& box = Box("Box", {0, 0.6f});
    runtime.RunFrames(20);
    ASSERT_EQ(groundCounter.enter, 1);
    box.GetComponent<Rigidbody2D>()->SetSimulated(false);
    // No frame runs in between: the exit is delivered within the call to SetSimulated.
    EXPECT_EQ(groundCounter.exit, 1);
    const int stays = groundCounter.stay;
    runtime.RunFrames(20);
    EXPECT_EQ(groundCounter.enter, 1);
    // The box still lies where it touched the ground, but without simulation there are neither
    // stays nor a new enter.
    EXPECT_EQ(groundCounter.stay, stays);
    EXPECT_EQ(groundCounter.exit, 1);
}

TEST_F(ContactsTest, ADestroyedColliderExitsWhileItStillExistsAndADisabledOneMakesNoContacts) {
    SceneObject& ground = Ground();
    auto& groundCounter = ground.AddComponent<ContactCounter>();
    SceneObject& box = Box("Box", {0, 0.6f});
    runtime.RunFrames(20);
    ASSERT_EQ(groundCounter.enter, 1);
    Destroy(&box);
    runtime.Frame();
    // The counter reads the other collider's name inside the exit hook, so the collider must still
    // exist at that moment.
    EXPECT_THAT(groundCounter.log, ElementsAre("Enter:Box", "Exit:Box"));

    SceneObject& second = Box("Second", {0, 2});
    ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
    runtime.RunFrames(60);
    // With its collider disabled the ground holds nothing, and the enter count stays at the 1 from
    // the first box.
    EXPECT_LT(second.transform().position().y, -2);
    EXPECT_EQ(groundCounter.enter, 1);
}

TEST_F(ContactsTest, TheLayerMatrixDecidesWhichLayersCollide) {
    PhysicsSettings s;
    // Turns off just the pair 3 and 4. Layer 5 still collides with 4, which is what holds the
    // solid box.
    s.SetLayerCollision(3, 4, false);
    world->SetSettings(s);
    SceneObject& ground = Ground();
    ground.SetLayer(4);
    SceneObject& ghost = Box("Ghost", {-2, 1});
    ghost.SetLayer(3);
    SceneObject& solid = Box("Solid", {2, 1});
    solid.SetLayer(5);
    runtime.RunFrames(60);
    EXPECT_LT(ghost.transform().position().y, -3);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.03f);

    // Changing a layer at run time refilters the colliders.
    solid.SetLayer(3);
    // A box at rest may be asleep and would then hang in place, so it is woken to fall through the
    // ground it no longer collides with.
    solid.GetComponent<Rigidbody2D>()->WakeUp();
    runtime.RunFrames(60);
    EXPECT_LT(solid.transform().position().y, -3);
}

TEST_F(ContactsTest, PolygonAndEdgeCollidersHoldABox) {
    SceneObject& floor = runtime.CreateObject("Floor");
    // An open chain of two segments along y = 0, with no thickness or inside.
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    SceneObject& wedge = runtime.CreateObject("Wedge");
    wedge.transform().SetPosition({-2, 3});
    wedge.AddComponent<Rigidbody2D>();
    // The triangle's flat side lies at its local y = 0, so the wedge comes to rest at y = 0, while
    // the box rests at its half height of 0.5.
    wedge.AddComponent<PolygonCollider2D>().SetPoints({{-0.5f, 0}, {0.5f, 0}, {0, 1}});
    SceneObject& box = Box("Box", {2, 3});
    runtime.RunFrames(120);
    EXPECT_NEAR(wedge.transform().position().y, 0, 0.03f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
}

} // namespace
