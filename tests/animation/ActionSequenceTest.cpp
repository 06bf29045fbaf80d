// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "animation/ActionSequence.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using Animations::ActionSequence;

namespace {

/// Quarter-second frames: every delay of these tests falls on a frame, so times compare exactly.
class ActionSequenceTest : public SceneTest {
protected:
    ActionSequenceTest() : SceneTest(0.25) {}

    /// Loads one sequence with the given fields and actions of those delays, and notes each run of an action.
    ActionSequence& Make(const std::string& fields, const std::vector<float>& delays) {
        std::string actions;
        for (float d : delays) actions += fmt::format("{}{{\"delay\": {}}}", actions.empty() ? "" : ", ", d);
        Load(fmt::format(R"({{"objects": [{{"name": "Sequence", "components": [
            {{"component": "Animations.ActionSequence", {}"actions": [{}]}}]}}]}})",
                         fields.empty() ? "" : fields + ", ", actions));
        // The listeners go in before the first frame runs, so a run at 0 s is noted as well.
        ActionSequence& s = Get<ActionSequence>("Sequence");
        // Each listener keeps its own copy of the index. One frame is taken off the time because
        // the first frame already ends one step after zero.
        for (size_t i = 0; i < s.actions.size(); ++i)
            s.actions[i].OnAction.AddListener(nullptr, [this, i] { runs.emplace_back(static_cast<int>(i), Time::time() - frame); });
        return s;
    }

    /// Which action ran, at how many seconds after the first frame.
    std::vector<std::pair<int, double>> runs;
};

using Runs = std::vector<std::pair<int, double>>;

// The first pass runs at 0.5 + 1 = 1.5 s, then 2 s and 3 s later. In the second pass the delays of
// 2 s and 3 s are halved, which leads from 7.5 s to 8.5 s and 10 s.
TEST_F(ActionSequenceTest, TwoPassesFollowTheDelaysAndThePerLoopMultiplier) {
    ActionSequence& s = Make(R"("startDelay": 0.5, "loops": 2, "delayMultiplierPerLoop": 0.5)", {1, 2, 3});
    Advance(20);
    // The second pass's first action still waits with the first pass's multiplier.
    EXPECT_EQ(runs, (Runs{{0, 1.5}, {1, 3.5}, {2, 6.5}, {0, 7.5}, {1, 8.5}, {2, 10}}));
    // Both pass ends apply the factor, the last one too although no pass follows: 1 x 0.5 x 0.5.
    EXPECT_FLOAT_EQ(s.DelayMultiplier(), 0.25f);
    EXPECT_EQ(s.actionID(), 2);
}

TEST_F(ActionSequenceTest, WithoutAutoStepEachStepRunsTheNextActionAndThenRepeatsTheLast) {
    ActionSequence& s = Make(R"("autoStep": false, "loops": 1, "delayMultiplierPerLoop": 2)", {1, 1, 1});
    Advance(5);
    EXPECT_TRUE(runs.empty()) << "nothing steps by itself";
    // No frame runs between these calls, so a manual step does not wait for the 1 s delay of its
    // action.
    for (int i = 0; i < 5; ++i) s.Step();
    std::vector<int> order;
    for (auto& [action, at] : runs) order.push_back(action);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 2, 2}));
    // The third, fourth and fifth steps each double the factor: 2, 4, 8.
    EXPECT_FLOAT_EQ(s.DelayMultiplier(), 8.0f) << "every step past the end counts as the end of a pass";
}

TEST_F(ActionSequenceTest, TheLockDropsStepsUntilItsTimerLiftsIt) {
    ActionSequence& s = Make(R"("autoStep": false, "lockTime": 1)", {0, 0, 0});
    runtime.Frame();
    s.Step();
    Advance(0.5);
    s.Step();
    EXPECT_EQ(runs.size(), 1u) << "a step within the lock does nothing";
    EXPECT_TRUE(s.lockStep());
    Advance(0.5);
    EXPECT_FALSE(s.lockStep());
    s.Step();
    ASSERT_EQ(runs.size(), 2u);
    // The dropped step did not move the sequence on, so the next one to get through runs action 1
    // and not action 2.
    EXPECT_EQ(runs[1].first, 1);
}

// A step dropped by the lock is not scheduled again, so an automatic sequence whose delay is
// shorter than its lock stops there.
TEST_F(ActionSequenceTest, AnAutomaticStepInsideTheLockStallsTheSequenceUntilStepIsCalled) {
    ActionSequence& s = Make(R"("lockTime": 1)", {0, 0.5, 0.5});
    Advance(10);
    EXPECT_EQ(runs, (Runs{{0, 0}})) << "the step due at 0.5 s fell inside the lock";
    s.Step();
    // Forty frames, the first at 0 s, put the manual step at 9.75 s. The step it schedules for
    // 10.25 s falls before the lock ends at 10.75 s.
    Advance(10);
    EXPECT_EQ(runs, (Runs{{0, 0}, {1, 9.75}})) << "the manual step runs and schedules the next, which the lock drops";
}

// The manual step comes at 0.25 s and the next delay counts from there. Had the step pending for 1
// s survived, there would be a run at that time.
TEST_F(ActionSequenceTest, AManualStepReplacesThePendingAutomaticOne) {
    ActionSequence& s = Make("", {1, 1, 1});
    Advance(0.5);
    s.Step();
    Advance(2.25);
    EXPECT_EQ(runs, (Runs{{0, 0.25}, {1, 1.25}, {2, 2.25}}));
}

// A restart sets the action back to the first but leaves the step already pending in place.
TEST_F(ActionSequenceTest, StartingWhileAPassRunsRestartsFromTheFirstActionOnce) {
    ActionSequence& s = Make("", {1, 1});
    Advance(1.5);
    ASSERT_EQ(runs, (Runs{{0, 1}}));
    s.Start(0);
    EXPECT_EQ(s.actionID(), 1) << "Start(0) changes nothing";
    s.Start(-1);
    EXPECT_EQ(s.actionID(), 0);
    // Two steps are pending now, at 2 s (the pass's) and 2.25 s (the new start's); the first cancels the other.
    Advance(2);
    // The old step at 2 s runs action 0, because the restart had reset the index, and action 1
    // follows 1 s after that.
    EXPECT_EQ(runs, (Runs{{0, 1}, {0, 2}, {1, 3}}));
}

TEST_F(ActionSequenceTest, EmptyActionsRunNothing) {
    Load(R"({"objects": [{"name": "Sequence", "components": [
        {"component": "Animations.ActionSequence", "autoStep": false, "lockTime": 1, "actions": []}]}]})");
    ActionSequence& s = Get<ActionSequence>("Sequence");
    Advance(1);
    // With an empty list neither a step nor a start beyond its end may reach for an action, and
    // the index stays 0.
    s.Step();
    s.Start(3);
    Advance(1);
    EXPECT_FALSE(s.lockStep());
    EXPECT_EQ(s.actionID(), 0);
}

// The delay counts scaled time: 0.25 s pass before the freeze and 0.75 s after it, and the 5 s
// between add nothing.
TEST_F(ActionSequenceTest, StepsStandStillWhileTimeIsFrozen) {
    Make("", {1});
    Advance(0.5);
    Time::SetTimeScale(0);
    Advance(5);
    EXPECT_TRUE(runs.empty());
    Time::SetTimeScale(1);
    Advance(0.25);
    EXPECT_TRUE(runs.empty());
    Advance(0.5);
    EXPECT_EQ(runs, (Runs{{0, 1}}));
}

} // namespace
