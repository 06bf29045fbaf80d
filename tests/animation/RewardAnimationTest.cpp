// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "animation/RewardAnimation.h"
#include "platform/animation/Animation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Plays the reward routine on panels built from JSON and checks which animations it has enabled as
// time passes. LoadPanel writes the worm count into the scene, PlayRewardRoutine starts the
// routine, and Enabled reads the flags back after some frames. A frame lasts 0.25 s, half the
// interval between two animations, so a frame that must change nothing lies between two that may.
class RewardAnimationTest : public SceneTest {
protected:
    RewardAnimationTest() : SceneTest(0.25) {}

    /// The reward panel with three disabled animations, and the worm counter holding worms (none: no WormManager).
    void LoadPanel(int worms, const std::string& counterName = "WormManager") {
        // fmt turns doubled braces into literal ones, so just the two single pairs are filled: the
        // object's name, then its count.
        Load(fmt::format(R"({{"objects": [
            {{"name": "{}", "components": [{{"component": "Events.CounterConditionEvent", "counter": {}}}]}},
            {{"name": "Reward", "components": [{{"component": "Animations.RewardAnimation",
                "RewardPanel": [{{"ref": "Reward/W0"}}, {{"ref": "Reward/W1"}}, {{"ref": "Reward/W2"}}]}}],
             "children": [{{"name": "W0", "components": [{{"component": "Animation", "enabled": false}}]}},
                          {{"name": "W1", "components": [{{"component": "Animation", "enabled": false}}]}},
                          {{"name": "W2", "components": [{{"component": "Animation", "enabled": false}}]}}]}}]}})",
                         counterName, worms));
    }
    // Gives one digit per animation in the order W0, W1, W2, so 110 means the first two are
    // enabled.
    std::string Enabled() {
        std::string out;
        for (int i = 0; i < 3; ++i) out += Get<Animation>(fmt::format("Reward/W{}", i)).enabled() ? '1' : '0';
        return out;
    }
};

TEST_F(RewardAnimationTest, OneAnimationPerWormEveryHalfSecondOfRealTimeWhilePaused) {
    struct Case {
        int worms;
        std::vector<std::string> after;  // after 0.25, 0.5, 0.75, ... 2 s
    };
    // Two worms switch animations on at 0.5 s and 1 s. Five worms add a third at 1.5 s and stop
    // there, since the panel has three entries.
    for (const Case& c : {Case{0, {"000", "000", "000", "000", "000", "000", "000", "000"}},
                          Case{2, {"000", "100", "100", "110", "110", "110", "110", "110"}},
                          Case{5, {"000", "100", "100", "110", "110", "111", "111", "111"}}}) {
        SCOPED_TRACE(c.worms);
        LoadPanel(c.worms);
        // Scaled time stands still from here, so progress in the frames below has to come from
        // real time.
        Time::SetTimeScale(0);
        Get<Animations::RewardAnimation>("Reward").PlayRewardRoutine();
        std::vector<std::string> after;
        for (int i = 0; i < 8; ++i) {
            runtime.Frame();
            after.push_back(Enabled());
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(runtime.routines().Count(), 0u) << "the routine has ended";
    }
}

TEST_F(RewardAnimationTest, TheWormManagerFoundAtCreationReplacesTheCounterOfTheScene) {
    // The panel comes before the worm manager in the scene, and names another counter of one worm.
    Load(R"({"objects": [
        {"name": "Reward", "components": [{"component": "Animations.RewardAnimation",
            "counterEvent": {"ref": "Other", "component": "Events.CounterConditionEvent"},
            "RewardPanel": [{"ref": "Reward/W0"}, {"ref": "Reward/W1"}, {"ref": "Reward/W2"}]}],
         "children": [{"name": "W0", "components": [{"component": "Animation", "enabled": false}]},
                      {"name": "W1", "components": [{"component": "Animation", "enabled": false}]},
                      {"name": "W2", "components": [{"component": "Animation", "enabled": false}]}]},
        {"name": "Other", "components": [{"component": "Events.CounterConditionEvent", "counter": 1}]},
        {"name": "WormManager", "components": [{"component": "Events.CounterConditionEvent", "counter": 3}]}]})");
    Get<Animations::RewardAnimation>("Reward").PlayRewardRoutine();
    Advance(2);
    // The count of 3 in WormManager gives 111; the count of 1 in Other would give 100.
    EXPECT_EQ(Enabled(), "111");
}

TEST_F(RewardAnimationTest, WithoutAWormCounterNothingIsEnabled) {
    // Three worms would fill the panel, but the object is named Counter, so the routine does not
    // find them.
    LoadPanel(3, "Counter");
    Get<Animations::RewardAnimation>("Reward").PlayRewardRoutine();
    Advance(3);
    EXPECT_EQ(Enabled(), "000");
}

} // namespace
