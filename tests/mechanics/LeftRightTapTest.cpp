// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "core/frame/Runtime.h"
#include "mechanics/LeftRightTapEvents.h"
#include "mechanics/LeftRightTapManager.h"
#include "mechanics/MechanicsTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Events::Control::LeftRightTapEvents;
using Events::Control::LeftRightTapManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A hub and two listeners; the second's first frame is the later one because it comes later in the file.
const char* kTaps = R"({"objects": [
  {"name": "Hub", "components": [{"component": "Events.Control.LeftRightTapManager"}]},
  {"name": "First", "components": [{"component": "LeftRightTapEvents"}]},
  {"name": "Second", "components": [{"component": "LeftRightTapEvents"}]}]})";

// Checks how taps travel between one hub and its listeners. A tap made on the hub or on a listener
// goes out through the hub's events, and each subscribed listener raises its own event unless that
// side is locked. The tests write those events to a shared journal, whose order shows who heard
// the tap and when. Listeners subscribe during their first frame, so a scene has to run one frame
// before taps reach them.
class LeftRightTapTest : public GameTest {
protected:
    LeftRightTapTest() { Mechanics::RegisterMechanicsTypes(TypeRegistry::Global()); }

    // Hooks the journal onto both listeners before the first frame runs, then lets that frame
    // subscribe them to the hub. Any scene text passed in needs objects named Hub, First and
    // Second with these components.
    void Load(const char* text = kTaps) {
        ASSERT_THAT(LoadInlineScene(runtime, "Taps", text), IsEmpty());
        hub = runtime.scenes().FindObject("Hub")->GetComponent<LeftRightTapManager>();
        first = Listener("First");
        second = Listener("Second");
        runtime.Frame();
    }
    // The lambdas keep the name pointer, not a copy of its text, so pass a string literal or
    // something else that outlives the listener.
    LeftRightTapEvents* Listener(const char* name) {
        auto* l = runtime.scenes().FindObject(name)->GetComponent<LeftRightTapEvents>();
        l->OnTapLeft.AddListener(nullptr, [this, name] { journal.push_back(std::string(name) + " left"); });
        l->OnTapRight.AddListener(nullptr, [this, name] { journal.push_back(std::string(name) + " right"); });
        return l;
    }

    LeftRightTapManager* hub = nullptr;
    LeftRightTapEvents* first = nullptr;
    LeftRightTapEvents* second = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LeftRightTapTest, EveryListenerRelaysAHubTapInTheOrderOfItsFirstFrame) {
    Load();
    EXPECT_EQ(LeftRightTapManager::current(), hub);
    hub->TapLeft();
    hub->TapRight();
    EXPECT_THAT(journal, ElementsAre("First left", "Second left", "First right", "Second right"));
}

// A lock covers one side of one listener: with First locked on the left, a left tap is heard by
// Second alone, while a right tap still reaches both.
TEST_F(LeftRightTapTest, ALockSilencesOneSideOfOneListener) {
    Load();
    first->SetLockLeft(true);
    hub->TapLeft();
    hub->TapRight();
    EXPECT_THAT(journal, ElementsAre("Second left", "First right", "Second right"));

    journal.clear();
    first->SetLockLeft(false);
    second->SetLockRight(true);
    hub->TapLeft();
    hub->TapRight();
    EXPECT_THAT(journal, ElementsAre("First left", "Second left", "First right"));
}

// A listener doesn't raise its own event directly. Its tap goes to the hub and comes back to all
// subscribers in their order, which is why First is noted before Second although Second was
// tapped.
TEST_F(LeftRightTapTest, ATapOnAListenerPassesThroughTheHubToEveryListener) {
    Load();
    second->TapRight();
    EXPECT_THAT(journal, ElementsAre("First right", "Second right"));
    journal.clear();
    second->SetLockLeft(true);
    // The lock on Second stops only what it relays, not what it sends: the tap still reaches the
    // hub and First.
    second->TapLeft();
    EXPECT_THAT(journal, ElementsAre("First left")) << "the calling listener's own lock holds";
}

TEST_F(LeftRightTapTest, LocksAreSceneDataAndPropertiesThatListenersCanSet) {
    // The hub's right event carries a call from scene data that sets LockLeft to false on First.
    // The first left tap therefore reaches Second only; the right tap is relayed by First, as
    // Second is locked on that side, and also unlocks First, so the next left tap reaches both.
    Load(R"({"objects": [
      {"name": "Hub", "components": [{"component": "LeftRightTapManager",
        "OnTapRight": [{"target": "First", "call": "LockLeft", "arg": false}]}]},
      {"name": "First", "components": [{"component": "LeftRightTapEvents", "lockLeft": true}]},
      {"name": "Second", "components": [{"component": "LeftRightTapEvents", "lockRight": true}]}]})");
    hub->TapLeft();
    EXPECT_THAT(journal, ElementsAre("Second left"));
    journal.clear();
    hub->TapRight();
    hub->TapLeft();
    EXPECT_THAT(journal, ElementsAre("First right", "First left", "Second left"));
}

TEST_F(LeftRightTapTest, AListenerDestroyedBeforeItsHubLeavesIt) {
    Load();
    // A later hub becomes current; the listener still leaves the hub it subscribed to.
    runtime.CreateObject("Later hub").AddComponent<LeftRightTapManager>();
    ASSERT_EQ(hub->OnTapLeft.RuntimeListenerCount(), 2u);
    Destroy(&first->gameObject());
    // The frame lets the destruction take effect; the counts then fall from 2 to 1 on both of the
    // hub's events.
    runtime.Frame();
    EXPECT_EQ(hub->OnTapLeft.RuntimeListenerCount(), 1u);
    EXPECT_EQ(hub->OnTapRight.RuntimeListenerCount(), 1u);
    hub->TapLeft();
    EXPECT_THAT(journal, ElementsAre("Second left"));
}

TEST_F(LeftRightTapTest, WithoutALiveHubAListenerSubscribesToNothingAndItsTapsDoNothing) {
    Load();
    Destroy(&hub->gameObject());
    runtime.Frame();
    ASSERT_EQ(LeftRightTapManager::current(), nullptr) << "a destroyed hub reads as none";
    // Late has its first frame while there is no current hub, so it finds nothing to subscribe to.
    // First did subscribe earlier, but its hub is gone, so its tap has no effect either.
    auto& late = runtime.CreateObject("Late").AddComponent<LeftRightTapEvents>();
    late.OnTapLeft.AddListener(nullptr, [this] { journal.push_back("Late left"); });
    runtime.Frame();
    late.TapLeft();
    first->TapLeft();
    EXPECT_THAT(journal, IsEmpty());

    // A hub created after the listener's first frame does not pick it up.
    auto& next = runtime.CreateObject("Next hub").AddComponent<LeftRightTapManager>();
    late.TapLeft();
    EXPECT_EQ(next.OnTapLeft.RuntimeListenerCount(), 0u);
    EXPECT_THAT(journal, IsEmpty());
}

} // namespace
