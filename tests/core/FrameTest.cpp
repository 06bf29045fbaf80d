// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include <memory>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Adds a recorder on a new object from inside its first Update.
class Spawner : public Component {
public:
    void Update() override {
        // Without this guard a new object would be added every frame and the journal of the second
        // frame would not match.
        if (spawned) return;
        spawned = true;
        Journal().push_back("spawn");
        Runtime::Current()->CreateObject("late").AddComponent<Recorder>();
    }
    bool spawned = false;
};

class Stepper : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed update the delta time reads as the fixed step, whatever the frame's own
        // length.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    }
    int steps = 0;
};

class FrameTest : public RuntimeTest {
protected:
    // Replaces the clock, so every later frame lasts dt seconds until the next call.
    void SetDelta(double dt) { runtime.SetFrameClock(std::make_unique<ManualFrameClock>(dt)); }
};

TEST_F(FrameTest, ComponentsMadeDuringUpdateStartNextFrameBeforeTheirFirstUpdate) {
    runtime.CreateObject("spawner").AddComponent<Spawner>();
    runtime.Frame();
    EXPECT_THAT(Journal(), ElementsAre("spawn", "late.Awake", "late.OnEnable"));
    Journal().clear();
    runtime.Frame();
    EXPECT_THAT(Journal(), ElementsAre("late.Start", "late.Update"));
}

TEST_F(FrameTest, StartRunsOnceTheFirstFrameTheComponentIsLive) {
    SceneObject& o = runtime.CreateObject("r");
    Recorder& r = o.AddComponent<Recorder>();
    r.SetEnabled(false);
    runtime.Frame();
    EXPECT_THAT(Journal(), ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));
    Journal().clear();
    // The three calls each cause a callback at once, but Start waits for the next frame and runs a
    // single time before the first Update.
    r.SetEnabled(true);
    o.SetActive(false);
    o.SetActive(true);
    runtime.RunFrames(2);
    EXPECT_THAT(Journal(), ElementsAre("r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update", "r.Update"));
    Journal().clear();
    r.SetEnabled(false);
    r.SetEnabled(true);
    runtime.Frame();
    // The component has already started, so switching it off and on brings no second Start.
    EXPECT_THAT(Journal(), ElementsAre("r.OnDisable", "r.OnEnable", "r.Update"));
}

TEST_F(FrameTest, FixedStepsAreTwentyMillisecondsAtMostFiveAFrameAndNoneWhenTimeStands) {
    Stepper& s = runtime.CreateObject("s").AddComponent<Stepper>();
    runtime.RunFrames(60);
    // Sixty frames make one second, which holds 50 steps of 0.02 s.
    EXPECT_EQ(s.steps, 50);

    SetDelta(0.5);
    s.steps = 0;
    runtime.Frame();
    // Half a second would need 25 steps, but the cap lets five run.
    EXPECT_EQ(s.steps, 5);
    // What five steps could not use is dropped, not carried into the next frames.
    SetDelta(1.0 / 60);
    runtime.RunFrames(6);
    // Six frames of 1/60 s are 0.1 s, or five steps on top of the five before. Any time carried
    // over would add more.
    EXPECT_EQ(s.steps, 10);

    Time::SetTimeScale(0);
    s.steps = 0;
    runtime.RunFrames(30);
    EXPECT_EQ(s.steps, 0);
    Time::SetTimeScale(2);
    runtime.RunFrames(3);
    // Three frames of 1/60 s at double speed are 0.1 s, hence five steps.
    EXPECT_EQ(s.steps, 5);
}

} // namespace
