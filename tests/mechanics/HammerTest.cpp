// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "core/time/Time.h"
#include "mechanics/Hammer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

class HammerTest : public MechanicsTest {
protected:
    /// A hammer with the default timing whose part rests at (0, 0) and pushes to (0, -2); extra fields are JSON.
    Hammer& Make(const std::string& fields, bool withPart = true) {
        Load(fmt::format(R"({{"objects": [ {{ "name": "Hammer", "components": [ {{ "component": "Hammer",
            "pushPos": [0, -2, 0], "idlePos": [0, 0, 0] {} {} }} ], "children": [ {{ "name": "Head" }} ] }} ]}})",
                         withPart ? R"(, "hammer": {"ref": "Hammer/Head"})" : "", fields));
        Hammer& h = Get<Hammer>("Hammer");
        for (auto [event, name] : {std::pair{&h.OnIdle, "Idle"}, {&h.OnPush, "Push"}, {&h.OnBack, "Back"}})
            event->AddListener(nullptr, [this, name = std::string(name)] { Note(name); });
        return h;
    }

    /// "Push@0.50": the event and the scaled seconds since the first one, to the frame.
    void Note(const std::string& name) {
        if (events.empty()) start = Time::time();
        events.push_back(fmt::format("{}@{:.2f}", name, std::round((Time::time() - start) / 0.02) * 0.02));
    }

    float HeadY() { return Object("Hammer/Head").transform().localPosition().y; }

    std::vector<std::string> events;
    double start = 0;
};

TEST_F(HammerTest, TwoLoopsRunTwoCyclesAtTheirTimesThenEndWithLoopsAtZero) {
    Hammer& h = Make(R"(, "loops": 2)");
    runtime.RunFrames(400);
    EXPECT_THAT(events, ElementsAre("Idle@0.00", "Push@0.50", "Back@1.00", "Idle@2.00", "Push@3.00", "Back@3.50",
                                    "Idle@4.50"));
    EXPECT_EQ(h.Loops(), 0);
    EXPECT_NEAR(HeadY(), 0, 1e-5);
}

TEST_F(HammerTest, TheHeadReachesEachEndAsItsWaitEnds) {
    Make("");
    runtime.Frame(); // the first frame starts the cycle
    runtime.RunFrames(25 + 24); // the push tween moves from the frame the push starts in
    EXPECT_NEAR(HeadY(), -2, 1e-4);
    runtime.RunFrames(1 + 50 + 3); // back 1
    EXPECT_NEAR(HeadY(), 0, 1e-4);
}

TEST_F(HammerTest, LoopsZeroRestsOnceAndNoHeadStopsAfterThePush) {
    struct Case {
        const char* fields;
        bool withPart;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{R"(, "loops": 0)", true, {"Idle@0.00"}},
                          Case{"", false, {"Idle@0.00", "Push@0.50"}}}) {
        SCOPED_TRACE(c.fields);
        events.clear();
        Make(c.fields, c.withPart);
        runtime.RunFrames(300);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(HammerTest, EndlessByDefaultAndStandsStillAtTimeScaleZero) {
    Hammer& h = Make("");
    runtime.RunFrames(1 + 1200); // 24 s: pushes at 0.5 + 2.5 k up to 23, each ended cycle one loop less
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("Push@"); }), 10);
    EXPECT_EQ(events.back(), "Back@23.50");
    EXPECT_EQ(h.Loops(), -10);
    const size_t seen = events.size();
    const float y = HeadY();
    runtime.time().timeScale = 0;
    runtime.RunFrames(200);
    EXPECT_EQ(events.size(), seen);
    EXPECT_EQ(HeadY(), y);
}

TEST_F(HammerTest, WritingLoopsDuringARunChangesTheCyclesLeftAndStartPushingAddsARoutine) {
    Hammer& h = Make(R"(, "loops": 5)");
    runtime.RunFrames(30); // in the first push
    h.SetLoops(1);
    runtime.RunFrames(400);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Idle@2.00"), 1);
    EXPECT_EQ(events.back(), "Idle@2.00");
    EXPECT_EQ(h.Loops(), 0);
    // With loops used up a new routine rests once and ends.
    events.clear();
    h.StartPushing();
    runtime.RunFrames(100);
    EXPECT_THAT(events, ElementsAre("Idle@0.00"));
}

} // namespace
