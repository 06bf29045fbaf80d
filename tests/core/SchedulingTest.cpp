// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/frame/DelayedCalls.h"
#include "core/log/Log.h"
#include "core/frame/Routines.h"
#include "core/registry/TypeRegistry.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Counts delayed calls by name and runs the routine bodies the tests start.
class Ticker : public Component {
public:
    // These names are what Invoke looks up; a method not listed here cannot be invoked by name.
    static void Describe(TypeBuilder<Ticker>& t) {
        t.Operation("Step", &Ticker::Step);
        t.Operation("Lock", &Ticker::Lock);
    }
    void Step() { ++steps; }
    void Lock() { ++locks; }

    // Notes each phase of a routine: "label@frame".
    TimedRoutine Phases(std::vector<std::string>* log, RoutineAwaiter (*wait)()) {
        log->push_back("begin@" + std::to_string(Time::frameCount()));
        // The wait is passed as a function so that the awaiter is created inside the running
        // routine, not by the caller beforehand.
        co_await wait();
        log->push_back("resumed@" + std::to_string(Time::frameCount()));
    }
    TimedRoutine ScaledAndReal(double* scaledDone, double* realDone, bool real) {
        // Either wait ends with a real-time stamp, which lets the two results be compared on the
        // same clock.
        co_await (real ? WaitRealtime(0.5) : Wait(0.5));
        *(real ? realDone : scaledDone) = Time::realtimeSinceStartup();
    }
    TimedRoutine Forever(int* ticks) {
        // Counts before suspending, so starting the routine already gives 1 and each later resume
        // adds one more.
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    TimedRoutine Until(bool* flag, int* done) {
        // The lambda copies the pointer, not the value, so it sees later changes. The flag must
        // outlive the routine.
        co_await WaitUntil([flag] { return *flag; });
        ++*done;
    }

    int steps = 0;
    int locks = 0;
};

class SchedulingTest : public RuntimeTest {
protected:
    SchedulingTest() { TypeRegistry::Global().Register<Ticker>("Tests.Ticker"); }
    // The runtime's object owns the component; the reference is good until that object or
    // component is destroyed.
    Ticker& Make(const std::string& name = "t") { return runtime.CreateObject(name).AddComponent<Ticker>(); }
    // Runs frames until scaled time has passed seconds (1/60 s frames).
    void RunSeconds(double s) { runtime.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(SchedulingTest, InvokeByNameKeepsEveryPendingCallAndCancelDropsOnlyThatNameOfThatComponent) {
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    Invoke(&a, "Step", 0.1f);
    Invoke(&a, "Step", 0.2f);
    Invoke(&a, "Lock", 0.2f);
    Invoke(&b, "Step", 0.2f);
    // 0.15 * 60 + 0.5 truncates to 9 frames: past the call due at 0.1 s, short of those due at 0.2
    // s.
    RunSeconds(0.15);
    EXPECT_EQ(a.steps, 1);
    // Drops just the second Step of a. Its Lock and the Step of b, due at the same moment, must
    // still fire in the next 6 frames.
    CancelInvoke(&a, "Step");
    EXPECT_FALSE(IsInvoking(&a, "Step"));
    EXPECT_TRUE(IsInvoking(&a, "Lock"));
    RunSeconds(0.1);
    EXPECT_EQ(a.steps, 1);
    EXPECT_EQ(a.locks, 1);
    EXPECT_EQ(b.steps, 1);
}

TEST_F(SchedulingTest, InvokeOfAnUnknownOperationIsRefusedLoudly) {
    Ticker& a = Make();
    // Empties the log so that an error found below can only come from this Invoke.
    log.Clear();
    Invoke(&a, "Stepp", 0);
    EXPECT_FALSE(IsInvoking(&a, "Stepp"));
    EXPECT_FALSE(log.Texts(LogKind::Error).empty());
}

TEST_F(SchedulingTest, ScaledClocksStandStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    Ticker& a = Make();
    double scaledDone = -1, realDone = -1;
    Invoke(&a, "Step", 0.5f);
    StartRoutine(&a, a.ScaledAndReal(&scaledDone, &realDone, false));
    StartRoutine(&a, a.ScaledAndReal(&scaledDone, &realDone, true));
    Time::SetTimeScale(0);
    // The helper counts frames, so at time scale 0 this still lets one second of real time pass.
    RunSeconds(1);
    EXPECT_EQ(a.steps, 0);
    EXPECT_LT(scaledDone, 0);
    EXPECT_NEAR(realDone, 0.5, 1.0 / 60);
    Time::SetTimeScale(1);
    RunSeconds(0.5);
    EXPECT_EQ(a.steps, 1);
    // One second passed while scaled time stood still, then 0.5 s of waiting, so the stamp reads
    // 1.5 within a frame.
    EXPECT_NEAR(scaledDone, 1.5, 1.0 / 60);
}

RoutineAwaiter WaitZero() { return Wait(0); }

TEST_F(SchedulingTest, AZeroWaitResumesAtTheNextRoutinePassNeverInsideStartRoutine) {
    Ticker& a = Make();
    // Moves the frame count to 1, so the labels tell the start from the resume in frame 2.
    runtime.Frame();
    std::vector<std::string> log;
    StartRoutine(&a, a.Phases(&log, &WaitZero));
    EXPECT_THAT(log, ElementsAre("begin@1"));
    runtime.Frame();
    EXPECT_THAT(log, ElementsAre("begin@1", "resumed@2"));
}

TEST_F(SchedulingTest, NextFrameResumesInTheFollowingFramesPass) {
    Ticker& a = Make();
    int ticks = 0;
    StartRoutine(&a, a.Forever(&ticks));
    // StartRoutine runs the body up to its first co_await. Three frames then add three ticks.
    EXPECT_EQ(ticks, 1);
    runtime.RunFrames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(SchedulingTest, WaitUntilChecksOncePerPass) {
    Ticker& a = Make();
    bool flag = false;
    int done = 0;
    StartRoutine(&a, a.Until(&flag, &done));
    runtime.RunFrames(3);
    EXPECT_EQ(done, 0);
    flag = true;
    // Setting the flag resumes nothing by itself; the condition is looked at in the next routine
    // pass.
    EXPECT_EQ(done, 0);
    runtime.Frame();
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulingTest, RoutinesEndWithTheirObjectsActivityOrTheComponentNotWithItsEnabledFlag) {
    Ticker& disabled = Make("disabled");
    Ticker& deactivated = Make("deactivated");
    Ticker& destroyed = Make("destroyed");
    int t1 = 0, t2 = 0, t3 = 0;
    StartRoutine(&disabled, disabled.Forever(&t1));
    StartRoutine(&deactivated, deactivated.Forever(&t2));
    StartRoutine(&destroyed, destroyed.Forever(&t3));
    disabled.SetEnabled(false);
    deactivated.gameObject().SetActive(false);
    Destroy(&destroyed);
    runtime.RunFrames(3);
    deactivated.gameObject().SetActive(true);
    runtime.RunFrames(2);
    // 1 at the start, 3 and then 2 more frames: disabling the component does not pause its
    // routine.
    EXPECT_EQ(t1, 6);
    // Switching the object back on does not revive a routine that ended when it was switched off.
    EXPECT_EQ(t2, 1);
    EXPECT_EQ(t3, 2); // it resumed once in the frame whose end destroyed it
    EXPECT_EQ(runtime.routines().Count(), 1u);
}

TEST_F(SchedulingTest, DelayedCallsEndWithTheirComponent) {
    Ticker& a = Make("a");
    Ticker& keeper = Make("keeper");
    Invoke(&a, "Step", 0.1f);
    Invoke(&keeper, "Step", 0.1f);
    Destroy(&a);
    // The destroy takes effect at the end of a frame. One frame is also too short for the 0.1 s
    // calls to fire, so the drop to 1 is the destroyed component's call.
    runtime.Frame();
    EXPECT_EQ(runtime.delayedCalls().Count(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(keeper.steps, 1);
    EXPECT_EQ(runtime.delayedCalls().Count(), 0u);
}

} // namespace
