// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "animation/AppearingSequence.h"
#include "animation/LightOnSequence.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Checks two sequences that first put all their objects into the hidden or dark state and then
// bring them back one after another. Each test loads a scene, starts the sequence and advances to
// moments chosen between the starts of neighbouring objects. In both, the first object starts
// after 1 s and the others follow at steps of 0.2 s, so scales and colours at those moments show
// the order.
class StaggeredSequenceTest : public SceneTest {
protected:
    StaggeredSequenceTest() : SceneTest(0.05) {}

    // Looks the object up on each call without a null check, and x stands for the whole scale.
    float ScaleX(const std::string& path) { return runtime.scenes().FindObject(path)->transform().localScale().x; }
};

TEST_F(StaggeredSequenceTest, AppearShrinksEveryObjectAtOnceAndGrowsThemBackInTurn) {
    Load(R"({"objects": [
        {"name": "A", "scale": [2, 2, 1]}, {"name": "B"}, {"name": "C", "scale": [3, 1, 1]},
        {"name": "Sequence", "components": [{"component": "Animations.AppearingSequence", "autoAppear": true,
            "objects": [{"ref": "A"}, {"ref": "B"}, {"ref": "C"}]}]}]})");
    runtime.Frame();
    // No scale here is negative, so the sum is zero just when all three are.
    EXPECT_EQ(ScaleX("A") + ScaleX("B") + ScaleX("C"), 0.0f);
    // The first frame is at 0 s: A grows from 1.0 s, B from 1.2 s, C from 1.4 s, each for 0.5 s.
    struct Moment {
        double at;
        bool aGrowing, bGrowing, cGrowing;
    };
    // Advance takes a span and the moments are absolute times, so the time reached so far is
    // subtracted.
    double now = 0;
    for (const Moment& m : {Moment{1.1, true, false, false}, Moment{1.3, true, true, false}, Moment{1.45, true, true, true}}) {
        Advance(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(ScaleX("A") > 0, m.aGrowing);
        EXPECT_EQ(ScaleX("B") > 0, m.bGrowing);
        EXPECT_EQ(ScaleX("C") > 0, m.cGrowing);
    }
    // C is 0.05 s into its growth of 0.5 s, so it must be visible but not yet full size.
    EXPECT_LT(ScaleX("C"), 3.0f);
    // This reaches 1.95 s, just after C, the last to start, is done at 1.9 s.
    Advance(0.5);
    // A is compared on all axes, as its z of 1 differs from its x and y of 2.
    EXPECT_EQ(runtime.scenes().FindObject("A")->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(ScaleX("B"), 1.0f);
    EXPECT_EQ(ScaleX("C"), 3.0f);

    auto& sequence = Get<Animations::AppearingSequence>("Sequence");
    sequence.Disappear();
    EXPECT_EQ(ScaleX("A"), 2.0f) << "Disappear starts from the scale each object has";
    Advance(2);
    EXPECT_EQ(ScaleX("A") + ScaleX("B") + ScaleX("C"), 0.0f);
    sequence.Appear();
    Advance(2);
    EXPECT_EQ(ScaleX("C"), 3.0f) << "the scales taken at creation, not the shrunk ones";
}

// The count is the number of lights to fade on, taken from the front of the list. Zero fades none,
// and 9 with five lights lights all five without reading past the end.
TEST_F(StaggeredSequenceTest, LightsTurnOffAtOnceAndTheFirstCountFadeOnInTurn) {
    struct Case {
        int count;
        std::vector<bool> lit;
    };
    for (const Case& c : {Case{2, {true, true, false, false, false}}, Case{0, {false, false, false, false, false}},
                          Case{9, {true, true, true, true, true}}}) {
        SCOPED_TRACE(c.count);
        Load(R"({"objects": [
            {"name": "L0", "components": [{"component": "Image"}]}, {"name": "L1", "components": [{"component": "Image"}]},
            {"name": "L2", "components": [{"component": "Image"}]}, {"name": "L3", "components": [{"component": "Image"}]},
            {"name": "L4", "components": [{"component": "Image"}]},
            {"name": "Lights", "components": [{"component": "Animations.LightOnSequence",
                "offColor": [0.2, 0.2, 0.2, 1], "onColor": [1, 1, 0, 1],
                "lights": [{"ref": "L0"}, {"ref": "L1"}, {"ref": "L2"}, {"ref": "L3"}, {"ref": "L4"}]}]}]})");
        auto light = [&](int i) { return Get<Image>("L" + std::to_string(i)).color(); };
        const Color off{0.2f, 0.2f, 0.2f, 1}, on{1, 1, 0, 1};
        Get<Animations::LightOnSequence>("Lights").On(c.count);
        // No frame has run since On, so the off colour must be set by the call itself.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(light(i), off) << i;
        Advance(1.1);
        // With a count of zero no fade exists whose start could be checked.
        if (c.count > 0) {
            EXPECT_NE(light(0), off) << "the first fade starts at 1.0 s";
            EXPECT_EQ(light(1), off) << "the second at 1.2 s";
        }
        // The clock now stands at 3.1 s, while the fifth light starts at 1.0 + 4 x 0.2 = 1.8 s.
        Advance(2);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(light(i), c.lit[static_cast<size_t>(i)] ? on : off) << i;
    }
}

} // namespace
