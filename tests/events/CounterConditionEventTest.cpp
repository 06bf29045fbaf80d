// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "events/CounterConditionEvent.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Events::ConditionType;
using Events::CounterConditionEvent;

namespace {

// Counters are built by one helper that ties their three events to shared tallies. A test then
// writes to the counter and compares how often it counted, completed and reset. Since the tallies
// belong to the fixture, two counters made in one test add to the same numbers.
class CounterTest : public GameTest {
protected:
    CounterConditionEvent& MakeCounter(int condition, ConditionType type, bool firstOnly) {
        auto& c = runtime.CreateObject("WormManager").AddComponent<CounterConditionEvent>();
        c.condition = condition;
        c.type = type;
        c.firstCompleteOnly = firstOnly;
        counts.Watch(c.OnCount);
        completes.Watch(c.OnComplete);
        resets.Watch(c.OnReset);
        return c;
    }
    Counter counts, completes, resets;
};

TEST_F(CounterTest, FirstCompleteOnlyFiresOnceUntilReset) {
    auto& c = MakeCounter(3, ConditionType::LongerEqual, true);
    c.Increase();
    c.Increase();
    EXPECT_EQ(completes.count, 0);
    c.Increase();
    EXPECT_EQ(counts.count, 3);
    EXPECT_EQ(completes.count, 1);
    // The fourth write still satisfies 4 >= 3, so the unchanged completion tally is due to the
    // first-only latch and not to the condition.
    c.Increase();
    EXPECT_EQ(counts.count, 4);
    EXPECT_EQ(completes.count, 1);
    EXPECT_EQ(c.Counter(), 4);

    c.ResetCounter();
    EXPECT_EQ(resets.count, 1);
    EXPECT_EQ(c.Counter(), 0);
    EXPECT_FALSE(c.completed());
    // The reset also released the latch: the writes 1, 2 and 3 bring a second completion.
    for (int i = 0; i < 3; ++i) c.Increase();
    EXPECT_EQ(completes.count, 2);
}

TEST_F(CounterTest, WithoutFirstCompleteOnlyEveryMatchingWriteCompletes) {
    auto& c = MakeCounter(3, ConditionType::LongerEqual, false);
    for (int i = 0; i < 5; ++i) c.Increase();
    // Of the writes 1 to 5, the last three meet the condition of 3.
    EXPECT_EQ(completes.count, 3);
    // Writing the same value again runs every step.
    c.SetCounter(5);
    EXPECT_EQ(counts.count, 6);
    EXPECT_EQ(completes.count, 4);
}

TEST_F(CounterTest, ConditionTypesCompareTheCounterWithTheCondition) {
    struct Case {
        ConditionType type;
        int value;
        bool holds;
    };
    // The condition is 3 throughout, and the values sit on or next to it to tell strict from
    // inclusive comparisons. The -3 row shows that the sign counts.
    const Case cases[] = {
        {ConditionType::Longer, 3, false},   {ConditionType::Longer, 4, true},     {ConditionType::LongerEqual, 3, true},
        {ConditionType::LongerEqual, 2, false}, {ConditionType::Less, 2, true},    {ConditionType::Less, 3, false},
        {ConditionType::LessEqual, 3, true}, {ConditionType::LessEqual, 4, false}, {ConditionType::Equal, 3, true},
        {ConditionType::Equal, -3, false},
    };
    for (const Case& k : cases) {
        // Each case adds another counter to the same tally, so the tally is cleared first. Earlier
        // counters are not written again and add nothing.
        completes.count = 0;
        auto& c = MakeCounter(3, k.type, false);
        c.SetCounter(k.value);
        EXPECT_EQ(completes.count, k.holds ? 1 : 0) << static_cast<int>(k.type) << " with " << k.value;
    }
}

TEST_F(CounterTest, DecreaseGoesBelowZeroAndCountComesBeforeComplete) {
    auto& c = MakeCounter(-1, ConditionType::Equal, false);
    std::vector<std::string> order;
    // Both listeners append to one list, because separate tallies could not show which event came
    // first.
    c.OnCount.AddListener(nullptr, [&] { order.push_back("count"); });
    c.OnComplete.AddListener(nullptr, [&] { order.push_back("complete"); });
    c.Decrease();
    EXPECT_EQ(c.Counter(), -1);
    EXPECT_EQ(order, (std::vector<std::string>{"count", "complete"}));
}

TEST_F(CounterTest, TheConditionIsTestedOnWhatOnCountLeftInTheCounter) {
    auto& c = MakeCounter(10, ConditionType::Equal, false);
    c.OnCount.AddListener(nullptr, [&c] {
        // The test for 1 stops the recursion: the nested write raises OnCount again, but the
        // counter then reads 10. Both writes go on to test the condition against 10.
        if (c.Counter() == 1) c.SetCounter(10);
    });
    c.Increase();
    // The nested write completes, and so does the outer one, which now sees 10.
    EXPECT_EQ(completes.count, 2);
}

TEST_F(CounterTest, TextsShowTheCountFromTheFirstFrameAndKeepItOverAReset) {
    SceneObject& ui = runtime.CreateObject("Count");
    auto& text = ui.AddComponent<Text>();
    auto& c = MakeCounter(3, ConditionType::LongerEqual, false);
    // This write comes before any text is attached, so the label is still empty until the first
    // frame fills it in.
    c.SetCounter(0);
    c.UIExtensions.push_back({Ref<Text>(&text), "{0}/{1}"});
    // An entry without a text must be passed over without disturbing the entry before it.
    c.UIExtensions.push_back({Ref<Text>(), "{0}"});
    EXPECT_EQ(text.text(), "");
    runtime.Frame();
    EXPECT_EQ(text.text(), "0/3");
    c.Increase();
    c.Increase();
    EXPECT_EQ(text.text(), "2/3");
    c.ResetCounter();
    EXPECT_EQ(text.text(), "2/3");
    // The label still reads 2/3 although the counter is back at 0, so this write shows 1/3 and not
    // 3/3.
    c.Increase();
    EXPECT_EQ(text.text(), "1/3");
}

TEST_F(CounterTest, AMalformedFormatShowsItselfInsteadOfFailing) {
    auto& text = runtime.CreateObject("Count").AddComponent<Text>();
    auto& c = MakeCounter(3, ConditionType::LongerEqual, false);
    // The texts use {0} for the count and {1} for the condition; {2} has no argument, which makes
    // the format invalid. The count event must still fire.
    c.UIExtensions.push_back({Ref<Text>(&text), "{0}/{2}"});
    c.Increase();
    EXPECT_EQ(text.text(), "{0}/{2}");
    EXPECT_EQ(counts.count, 1);
}

} // namespace
