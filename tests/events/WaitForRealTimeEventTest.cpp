// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "core/time/Time.h"
#include "events/WaitForRealTimeEvent.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Management::WaitForRealTimeEvent;

namespace {

// Frames of 0.1 s real time.
class WaitForRealTimeEventTest : public GameTest {
protected:
    // The listener is attached in the constructor, so the counter sees each firing of the event
    // from the first call on.
    WaitForRealTimeEventTest() : wait(runtime.CreateObject("Wait").AddComponent<WaitForRealTimeEvent>()) {
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.1));
        fired.Watch(wait.OnEvent);
    }
    // The time scale is static and outlives the fixture, so a test that stopped the game would
    // otherwise leave it stopped for the next one.
    ~WaitForRealTimeEventTest() override { Time::SetTimeScale(1); }
    WaitForRealTimeEvent& wait;
    Counter fired;
};

TEST_F(WaitForRealTimeEventTest, RealTimeRunsOnWhileTheGameIsStopped) {
    Time::SetTimeScale(0);
    wait.InvokeEventAfterRealTime(1);
    // Nine frames make 0.9 s, just short of the delay of 1 s; the tenth frame completes it.
    runtime.RunFrames(9);
    EXPECT_EQ(fired.count, 0);
    runtime.Frame();
    EXPECT_EQ(fired.count, 1);
    runtime.RunFrames(20);
    EXPECT_EQ(fired.count, 1);
}

TEST_F(WaitForRealTimeEventTest, EachCallWaitsOnItsOwnUntilForceInvokeDropsThemAll) {
    wait.InvokeEventAfterRealTime(1);
    wait.InvokeEventAfterRealTime(2);
    // 2.5 s is past both delays, so one firing from each call gives two.
    runtime.RunFrames(25);
    EXPECT_EQ(fired.count, 2);

    fired.count = 0;
    wait.InvokeEventAfterRealTime(1);
    wait.InvokeEventAfterRealTime(2);
    // After 0.5 s neither delay has run out. The 3 s that follow ForceInvoke would outlast both if
    // they were still waiting.
    runtime.RunFrames(5);
    wait.ForceInvoke();
    EXPECT_EQ(fired.count, 1) << "at once";
    runtime.RunFrames(30);
    EXPECT_EQ(fired.count, 1) << "both pending delays were dropped";
    wait.ForceInvoke();
    EXPECT_EQ(fired.count, 2) << "with nothing pending it simply fires";
}

TEST_F(WaitForRealTimeEventTest, AZeroDelayFiresAtTheNextRoutinePassNotWithinTheCall) {
    wait.InvokeEventAfterRealTime(0);
    EXPECT_EQ(fired.count, 0);
    runtime.Frame();
    EXPECT_EQ(fired.count, 1);
}

TEST_F(WaitForRealTimeEventTest, PendingDelaysEndUnfiredWithTheirObjectsDeactivation) {
    wait.InvokeEventAfterRealTime(0.5f);
    runtime.Frame();
    wait.gameObject().SetActive(false);
    runtime.Frame();
    wait.gameObject().SetActive(true);
    // Only 0.1 s of the 0.5 s had passed before the deactivation. Two more seconds would let a
    // delay that was merely paused run out and be counted.
    runtime.RunFrames(20);
    EXPECT_EQ(fired.count, 0);
}

} // namespace
