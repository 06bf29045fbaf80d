// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "events/CounterConditionEvent.h"
#include "events/EventsTypes.h"
#include "events/StandartEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::IsEmpty;

namespace {

// Each moment of the relay counts on its own counter, through an EventInvoker for the first frame.
const char* kLife = R"({"objects": [
  {"name": "Relay", "components": [{"component": "Events.StandartEvents",
    "OnAwake": [{"target": "Counts/Awake", "call": "Increase"}],
    "OnEnabled": [{"target": "Counts/Enabled", "call": "Increase"}],
    "OnStart": [{"target": "Junction", "call": "Invoke"}],
    "OnUpdate": [{"target": "Counts/Update", "call": "Increase"}],
    "OnDisabled": [{"target": "Counts/Disabled", "call": "Increase"}]}]},
  {"name": "Junction", "components": [{"component": "EventInvoker",
    "OnEvent": [{"target": "Counts/Start", "call": "Increase"}]}]},
  {"name": "Counts", "children": [
    {"name": "Awake", "components": [{"component": "CounterConditionEvent"}]},
    {"name": "Enabled", "components": [{"component": "CounterConditionEvent"}]},
    {"name": "Start", "components": [{"component": "CounterConditionEvent"}]},
    {"name": "Update", "components": [{"component": "CounterConditionEvent"}]},
    {"name": "Disabled", "components": [{"component": "CounterConditionEvent"}]}]}]})";

// One relay is taken through its life while each of its events raises a counter of its own.
// Everything is wired in scene data, so the test also covers the binding of events to calls by
// name. The five counters are read together and compared as one list after each change of state.
class StandartEventsTest : public GameTest {
protected:
    StandartEventsTest() { Events::RegisterEventsTypes(TypeRegistry::Global()); }
    // The counters are children of Counts, so the moment's name completes the path to its object.
    int Count(const std::string& moment) {
        return runtime.scenes().FindObject("Counts/" + moment)->GetComponent<Events::CounterConditionEvent>()->Counter();
    }
    std::vector<int> Counts() {
        // The expected lists below rely on this order: awake, enabled, start, update, disabled.
        return {Count("Awake"), Count("Enabled"), Count("Start"), Count("Update"), Count("Disabled")};
    }
};

TEST_F(StandartEventsTest, EachMomentOfTheComponentsLifeFiresItsEvent) {
    ASSERT_THAT(LoadInlineScene(runtime, "Life", kLife), IsEmpty());
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 0, 0, 0})) << "created and enabled with the scene";
    // Start comes with the first of these frames, by way of the junction, and each of the three
    // brings an update.
    runtime.RunFrames(3);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 3, 0}));

    auto* relay = runtime.scenes().FindObject("Relay")->GetComponent<Events::StandartEvents>();
    // Only the component is switched off here, while its object stays active; that alone must
    // raise the disabled count and stop updates.
    relay->SetEnabled(false);
    runtime.RunFrames(3);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 3, 1})) << "no updates while disabled";
    relay->SetEnabled(true);
    runtime.Frame();
    // Switching the whole object off and on counts as well. Enabled goes 1, 2, 3 and disabled 1,
    // 2, while the single frame before takes updates from 3 to 4.
    relay->gameObject().SetActive(false);
    relay->gameObject().SetActive(true);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 3, 1, 4, 2})) << "awake and start once, enable and disable every time";
}

} // namespace
