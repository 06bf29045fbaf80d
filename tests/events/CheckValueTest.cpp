// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "core/object/CoreTypes.h"
#include "core/log/Log.h"
#include "core/object/SceneObject.h"
#include "events/CheckValue.h"
#include "events/CheckHasKey.h"
#include "events/EventsTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;
using namespace Engine::Testing;
using namespace Events;
using ::testing::ElementsAre;

namespace {

// Runs the value and key checks and records which of their events fire and in what order. Arm
// fills a check with comparison records and puts listeners on each record's two events and on the
// check's overall pair, so one Check call leaves a trace in the shared journal. The journal grows
// across calls, so a test that checks more than once clears it in between. The other cases test a
// bare float record, count the key check's events, or watch an object that scene data wires to a
// comparison.
class CheckValueTest : public GameTest {
protected:
    // Journals every comparison's and the overall events as "<index>+" / "<index>-" and "match" / "no match".
    template <class Check, class V>
    void Arm(Check& check, std::initializer_list<std::pair<ValueComparingOperation, V>> list) {
        int i = 0;
        for (const auto& [op, condition] : list) {
            auto& c = check.comparings().emplace_back();
            c.comparingOperation = op;
            c.condition = condition;
            // The index is captured by value, so each listener keeps its own record's number after
            // the loop has moved on.
            c.OnMatch.AddListener(nullptr, [this, i] { journal.push_back(std::to_string(i) + "+"); });
            c.OnNotMatch.AddListener(nullptr, [this, i] { journal.push_back(std::to_string(i) + "-"); });
            ++i;
        }
        check.OnMatch.AddListener(nullptr, [this] { journal.push_back("match"); });
        check.OnNotMatch.AddListener(nullptr, [this] { journal.push_back("no match"); });
    }
    std::vector<std::string> journal;
};

TEST_F(CheckValueTest, IntComparisonsStopAtTheFirstMismatch) {
    auto& check = runtime.CreateObject("Check").AddComponent<CheckIntValue>();
    // The template arguments are spelled out because the value type cannot be deduced from nested
    // braces.
    Arm<CheckIntValue, int32_t>(check, {{ValueComparingOperation::Longer, 0},
                                        {ValueComparingOperation::Less, 10},
                                        {ValueComparingOperation::Equal, 5}});
    log.Clear();
    // 7 > 0 and 7 < 10 hold, then 7 == 5 fails, so two matches come before the mismatch and the
    // overall result is last.
    check.Check(7);
    EXPECT_THAT(journal, ElementsAre("0+", "1+", "2-", "no match"));
    journal.clear();
    // -1 > 0 already fails, so the two later records raise neither of their events.
    check.Check(-1);
    EXPECT_THAT(journal, ElementsAre("0-", "no match"));
    journal.clear();
    check.Check(5);
    EXPECT_THAT(journal, ElementsAre("0+", "1+", "2+", "match"));
    // Unlike the journal, the log is not cleared between checks, so it holds one line for each of
    // the three calls.
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("match 7 - False", "match -1 - False", "match 5 - True"));
}

TEST_F(CheckValueTest, AnEmptyListMatches) {
    auto& ints = runtime.CreateObject("Ints").AddComponent<CheckIntValue>();
    // With no records Arm adds just the overall listeners, and with nothing to fail the check
    // counts as a match.
    Arm<CheckIntValue, int32_t>(ints, {});
    log.Clear();
    ints.Check(3);
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("match 3 - True"));
    auto& floats = runtime.CreateObject("Floats").AddComponent<CheckFloatValue>();
    Arm<CheckFloatValue, float>(floats, {});
    floats.Check(1.5f);
    EXPECT_THAT(journal, ElementsAre("match", "match"));
    EXPECT_EQ(log.Texts(LogKind::Debug).size(), 1u) << "the float check writes no log line";
}

TEST_F(CheckValueTest, FloatOperationsWithNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A row reads as value, operation, condition, although the condition is listed first: {Less,
    // 1, 0.5f} asks whether 0.5 < 1.
    struct Case {
        ValueComparingOperation op;
        float condition, value;
        bool holds;
    };
    // Equal treats NaN as equal to NaN, which a plain == would not, while LessEqual on the same
    // pair is false. LessEqual therefore cannot be rewritten as "Less or Equal".
    const Case cases[] = {
        {ValueComparingOperation::Equal, nan, nan, true},       {ValueComparingOperation::Equal, 1, nan, false},
        {ValueComparingOperation::LessEqual, nan, nan, false},  {ValueComparingOperation::LongerEqual, 1, nan, false},
        {ValueComparingOperation::Less, 1, 0.5f, true},         {ValueComparingOperation::Longer, 1, 1, false},
        {ValueComparingOperation::LongerEqual, 1, 1, true},     {ValueComparingOperation::Equal, 0.1f, 0.1f, true},
    };
    for (const Case& k : cases) {
        FloatValueConditionComparing c;
        c.comparingOperation = k.op;
        c.condition = k.condition;
        EXPECT_EQ(c.Check(k.value), k.holds) << static_cast<int>(k.op) << " " << k.condition << " " << k.value;
    }
}

TEST_F(CheckValueTest, HasKeySeesAnyType) {
    auto& check = runtime.CreateObject("Key").AddComponent<CheckHasKey>();
    check.key = "GoToLevels";
    Counter has, none;
    has.Watch(check.OnHasKey);
    none.Watch(check.OnNoKey);
    check.Check();
    Preferences::SetString("GoToLevels", "x");
    check.Check();
    Preferences::DeleteKey("GoToLevels");
    // The string was deleted first, so this hit rests on the float alone. Its value is 0, which
    // shows that the key's presence counts and not what it holds.
    Preferences::SetFloat("GoToLevels", 0);
    check.Check();
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(has.count, 2);
}

// Each comparison record carries its own match events; scene data wires them inside the "comparings" list.
TEST_F(CheckValueTest, ComparisonEventsWiredInSceneDataCallTheirTargets) {
    RegisterCoreTypes(TypeRegistry::Global());
    RegisterEventsTypes(TypeRegistry::Global());
    const auto problems = LoadInlineScene(runtime, "Gatehouse", R"({"objects": [
        {"name": "Check", "components": [{"component": "CheckIntValue", "comparings": [
            {"comparingOperation": "LongerEqual", "condition": 3,
             "OnMatch": [{"target": "Gate", "call": "SetActive", "arg": true}],
             "OnNotMatch": [{"target": "Gate", "call": "SetActive", "arg": false}]}]}]},
        {"name": "Gate", "active": false}]})");
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    auto& check = *runtime.scenes().FindObject("Check")->GetComponent<CheckIntValue>();
    SceneObject& gate = *runtime.scenes().FindObject("Gate");
    // 4 >= 3 raises the record's OnMatch, which passes true to SetActive. The gate starts
    // inactive, so only the event can have switched it on; 2 >= 3 then fails and OnNotMatch passes
    // false.
    check.Check(4);
    EXPECT_TRUE(gate.activeSelf());
    check.Check(2);
    EXPECT_FALSE(gate.activeSelf());
}

} // namespace
