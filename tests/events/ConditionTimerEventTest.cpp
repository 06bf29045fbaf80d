// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "events/ConditionTimerEvent.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Events::ConditionTimerEvent;

namespace {

// A timer of 0.5 s sits on its own object, and a counter watches its completion event. The tests
// switch the condition by hand and run whole frames in between, so elapsed time is measured in
// frames and each result is read from the counter.
class ConditionTimerTest : public GameTest {
protected:
    ConditionTimerTest() : timer(runtime.CreateObject("Timer").AddComponent<ConditionTimerEvent>()) {
        timer.waitingTime = 0.5f;
        fired.Watch(timer.OnComplete);
    }
    ConditionTimerEvent& timer;
    Counter fired;
};

TEST_F(ConditionTimerTest, TheFirstTruePeriodCountsNothing) {
    timer.SetCondition(false);
    timer.SetCondition(true);
    // The wait is far longer than 0.5 s, so a countdown started by the first true would have shown
    // up here.
    runtime.RunFrames(120);
    EXPECT_EQ(fired.count, 0);
}

TEST_F(ConditionTimerTest, TrueFalseTrueStartsOneCountdownThatFiresOnce) {
    timer.SetCondition(true);
    timer.SetCondition(false);
    runtime.RunFrames(60);
    EXPECT_EQ(fired.count, 0) << "the countdown runs only while the condition is true";
    timer.SetCondition(true);
    // The two runs bracket the 0.5 s: at about 1/60 s a frame, 28 frames make 0.47 s and 32 make
    // 0.53 s.
    runtime.RunFrames(28);
    EXPECT_EQ(fired.count, 0);
    runtime.RunFrames(4);
    EXPECT_EQ(fired.count, 1);
    runtime.RunFrames(120);
    EXPECT_EQ(fired.count, 1);
}

TEST_F(ConditionTimerTest, TurningFalseEarlyReloadsTheFullTime) {
    timer.SetCondition(true);
    timer.SetCondition(false);
    timer.SetCondition(true);
    runtime.RunFrames(20);
    // Twenty frames have used up about 0.33 s, so reading 0.5 again proves a reload rather than a
    // pause.
    timer.SetCondition(false);
    EXPECT_FLOAT_EQ(timer.timer(), 0.5f);
    timer.SetCondition(true);
    runtime.RunFrames(28);
    EXPECT_EQ(fired.count, 0);
    runtime.RunFrames(4);
    EXPECT_EQ(fired.count, 1);
}

TEST_F(ConditionTimerTest, StandsStillWhileTimeIsFrozen) {
    timer.SetCondition(true);
    timer.SetCondition(false);
    timer.SetCondition(true);
    Time::SetTimeScale(0);
    // 120 frames would cover the countdown several times over if it ran on unscaled time.
    runtime.RunFrames(120);
    EXPECT_EQ(fired.count, 0);
    Time::SetTimeScale(1);
    runtime.RunFrames(40);
    EXPECT_EQ(fired.count, 1);
}

} // namespace
