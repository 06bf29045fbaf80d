// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"
#include "support/StandardServices.h"

#include "events/EventInvoker.h"
#include "events/EventsTypes.h"
#include "events/PhysicalEvents.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Engine::Testing;
using Events::PhysicalEvents;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Two balls fall through a trigger zone onto the ground. The ground bears the tag it filters for, so a filter that
// looked at its own object instead of the other would let the untagged rock through. Each relay's enter event also
// fires an EventInvoker from scene data.
constexpr const char* kDrop = R"({{"objects": [
  {{"name": "Zone", "position": [0, 2, 0], "components": [
    {{"component": "BoxCollider2D", "size": [6, 1], "isTrigger": true}},
    {{"component": "Events.PhysicalEvents", "targetTags": {0},
     "OnTriggerEnterEvent": [{{"target": "Entered", "call": "Invoke"}}]}}]}},
  {{"name": "Ground", "tag": "Player", "position": [0, -0.5, 0], "components": [
    {{"component": "BoxCollider2D", "size": [20, 1]}},
    {{"component": "PhysicalEvents", "targetTags": {0},
     "OnCollisionEnterEvent": [{{"target": "Entered", "call": "Invoke"}}]}}]}},
  {{"name": "Hero", "tag": "Player", "position": [-1, 4, 0], "components": [
    {{"component": "Rigidbody2D"}}, {{"component": "CircleCollider2D", "radius": 0.25}}]}},
  {{"name": "Rock", "position": [1, 4, 0], "components": [
    {{"component": "Rigidbody2D"}}, {{"component": "CircleCollider2D", "radius": 0.25}}]}},
  {{"name": "Entered", "components": [{{"component": "EventInvoker"}}]}}]}})";

// A small physics scene is run and everything the two relays pass on is collected in a journal.
// Drop does the work: it loads the scene with a tag filter, attaches listeners to all six moments
// of both relays, lets the balls fall and then ends their contacts. The tests differ in the filter
// and compare the journal and the number of invoker calls.
class PhysicalEventsTest : public GameTest {
protected:
    PhysicalEventsTest() {
        ProvideStandardServices(runtime);
        RegisterPhysicsTypes(TypeRegistry::Global());
        Events::RegisterEventsTypes(TypeRegistry::Global());
        // Fixed frames of 0.02 s make the fall the same in each run, so frame counts can stand for
        // time.
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
    }

    /// Loads the drop with this filter, journals every relayed event as "<relay> <Moment> <other>", and lets the
    /// balls fall, land, and then be taken out of the simulation, which ends their contacts.
    void Drop(const std::string& tags) {
        // The same filter text replaces {0} in both relays. Formatting also turns the doubled
        // braces of the scene text into single ones.
        ASSERT_THAT(LoadInlineScene(runtime, "Drop", fmt::format(kDrop, tags)), IsEmpty());
        for (const char* relay : {"Zone", "Ground"}) {
            auto& p = *runtime.scenes().FindObject(relay)->GetComponent<PhysicalEvents>();
            // Both relays are watched for triggers and collisions alike, so a moment of the wrong
            // kind would turn up as an extra entry.
            Watch(relay, "TriggerEnter", p.OnTriggerEnterEvent);
            Watch(relay, "TriggerStay", p.OnTriggerStayEvent);
            Watch(relay, "TriggerExit", p.OnTriggerExitEvent);
            Watch(relay, "CollisionEnter", p.OnCollisionEnterEvent);
            Watch(relay, "CollisionStay", p.OnCollisionStayEvent);
            Watch(relay, "CollisionExit", p.OnCollisionExitEvent);
        }
        auto* invoker = runtime.scenes().FindObject("Entered")->GetComponent<Events::EventInvoker>();
        invoker->OnEvent.AddListener(nullptr, [this] { ++invoked; });
        // 100 frames are 2 s. A ball drops 3.75 m, from a height of 4 until its radius of 0.25
        // meets the ground at 0, in about 0.9 s, which leaves time for stays.
        runtime.RunFrames(100);
        for (const char* ball : {"Hero", "Rock"})
            runtime.scenes().FindObject(ball)->GetComponent<Rigidbody2D>()->SetSimulated(false);
        // The exits from the ground are delivered in this further frame, after the bodies have
        // left the simulation.
        runtime.Frame();
    }
    void Watch(const std::string& relay, const std::string& moment, Events::TriggerEvent& e) {
        // The strings must be captured by copy: they are built from literals for this call and end
        // with it, whereas the listener runs frames later.
        e.AddListener(nullptr, [=, this](Collider2D* other) { Note(relay + " " + moment + " " + other->name()); });
    }
    void Watch(const std::string& relay, const std::string& moment, Events::CollisionEvent& e) {
        // In the record, collider is the other party and otherCollider is the relay's own. The
        // journal names the first, and the check below pins the second.
        e.AddListener(nullptr, [=, this](Collision2D* c) {
            Note(relay + " " + moment + " " + c->collider->name());
            EXPECT_EQ(c->otherCollider->name(), relay) << "the record is the relay's own";
        });
    }
    // Stays are journaled once per relay, moment and ball, so the journal lists which contacts happened.
    void Note(const std::string& line) {
        // A stay repeats for as long as the contact lasts. Without this check the journal's length
        // would depend on the number of frames.
        if (std::find(journal.begin(), journal.end(), line) == journal.end()) journal.push_back(line);
    }

    std::vector<std::string> journal;
    int invoked = 0;
};

TEST_F(PhysicalEventsTest, AnEmptyFilterRelaysEveryContactOfEveryObject) {
    Drop("[]");
    for (const char* ball : {"Hero", "Rock"}) {
        SCOPED_TRACE(ball);
        for (const char* moment : {"Zone TriggerEnter ", "Zone TriggerStay ", "Zone TriggerExit ", "Ground CollisionEnter ",
                                   "Ground CollisionStay ", "Ground CollisionExit "})
            EXPECT_THAT(journal, Contains(moment + std::string(ball)));
    }
    // Two balls with six moments each give 12, so there is no room for a trigger entry from the
    // ground or a collision entry from the zone.
    EXPECT_EQ(journal.size(), 12u) << ::testing::PrintToString(journal);
    // Two balls enter two relays, which makes 4 calls; stays and exits have no listener in the
    // scene data.
    EXPECT_EQ(invoked, 4) << "scene data's listeners run on enter";
}

TEST_F(PhysicalEventsTest, ATagFilterAdmitsOnlyOtherObjectsBearingATagOfTheList) {
    // Nobody bears the first tag, so the hero gets through on the second alone: one match in the
    // list is enough.
    Drop(R"(["Enemy", "Player"])");
    // The whole list is compared in order: the hero passes through the zone before it lands.
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone TriggerEnter Hero", "Zone TriggerStay Hero", "Zone TriggerExit Hero",
                                                 "Ground CollisionEnter Hero", "Ground CollisionStay Hero",
                                                 "Ground CollisionExit Hero"}));
    // The filter holds for listeners from scene data too: the hero enters each relay once, and the
    // rock adds nothing.
    EXPECT_EQ(invoked, 2);
}

TEST_F(PhysicalEventsTest, TagsMatchExactly) {
    // One entry differs from the hero's tag by case and the other by a trailing space, so a
    // comparison that folds case or trims would let the hero through.
    Drop(R"(["player", "Player "])");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(invoked, 0);
}

} // namespace
