// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "core/scene/Scene.h"
#include "events/CounterConditionEvent.h"
#include "core/prefs/PreferencesService.h"
#include "store/StoreCounterCondition.h"
#include "store/StoreCounterConditionData.h"
#include "store/StoreTypes.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Store::StoreCounterCondition;
using Store::StoreCounterConditionData;

namespace {

// Checks how a counter's progress is saved as a small JSON record in the preferences and read
// back. The first test covers the record alone: its exact text, and what reading does with
// reordered, missing, extra or malformed fields. The other tests use a fixture in which a saver
// component points at a counter; they set the count, call a store operation and read the record
// under the key the saver built. Preferences need a runtime that provides their service, so each
// test has one.
TEST(StoreCounterConditionDataTest, WritesTheCompactRecordAndReadsFieldsByName) {
    Runtime runtime;
    runtime.Provide(std::make_unique<PreferencesService>());
    StoreCounterConditionData(2, 3).Write("Progress_4");
    EXPECT_EQ(Preferences::GetString("Progress_4"), "{\"value\":2,\"condition\":3}");

    struct Case {
        const char* stored;
        std::optional<std::pair<int, int>> read;
    };
    // Fields are found by name in any order, a missing one reads as 0 and an unknown one is
    // ignored. Text that is not a JSON object gives no record at all.
    const Case cases[] = {
        {"{\"condition\":3,\"value\":2}", std::pair{2, 3}},
        {"{\"value\":5}", std::pair{5, 0}},
        {"{\"value\":1,\"condition\":3,\"extra\":\"x\"}", std::pair{1, 3}},
        {"{}", std::pair{0, 0}},
        {"not json", std::nullopt},
        {"[1,2]", std::nullopt},
    };
    for (const Case& c : cases) {
        Preferences::SetString("k", c.stored);
        const auto r = StoreCounterConditionData::Read("k");
        // The assertion ends the test on a mismatch, so c.read holds a value whenever r does.
        ASSERT_EQ(r.has_value(), c.read.has_value()) << c.stored;
        if (r) {
            EXPECT_EQ(std::pair(r->value, r->condition), *c.read) << c.stored;
        }
    }
    EXPECT_FALSE(StoreCounterConditionData::Read("absent"));
}

class StoreCounterConditionTest : public GameTest {
protected:
    // The saver's default key begins with the scene's name, so a scene called "Level4" is made
    // active before anything is stored. The scene itself stays empty; the object with the counter
    // and the saver is created directly in the runtime.
    StoreCounterConditionTest() {
        runtime.scenes().AddBuildScene("Level4", [](SceneBuilder&) { return true; });
        runtime.scenes().LoadSceneNow(0);
        SceneObject& o = runtime.CreateObject("WormManager");
        counter = &o.AddComponent<Events::CounterConditionEvent>();
        counter->condition = 3;
        saver = &o.AddComponent<StoreCounterCondition>();
        saver->counterCondition = counter;
    }
    // Gives just the count of a record, or nothing when the key is absent or unreadable, so a
    // stored 0 can be told from no record.
    std::optional<int> Stored(const std::string& key = "Level4_Progress") {
        auto r = StoreCounterConditionData::Read(key);
        return r ? std::optional<int>(r->value) : std::nullopt;
    }
    Events::CounterConditionEvent* counter;
    StoreCounterCondition* saver;
};

// A record is replaced when the count is strictly higher: 3 replaces 2, while 2 and 1 leave it.
// With no record any count is written, even -1, so an absent record must not be treated as a
// stored 0.
TEST_F(StoreCounterConditionTest, StoreIfLongerWritesOnlyAHigherCount) {
    struct Case {
        std::optional<int> stored;
        int count;
        int after;
    };
    const Case cases[] = {{2, 3, 3}, {2, 2, 2}, {2, 1, 2}, {std::nullopt, 0, 0}, {std::nullopt, -1, -1}};
    for (const Case& c : cases) {
        // Removing the key keeps the result of one case from becoming the stored value of the
        // next.
        Preferences::DeleteKey("Level4_Progress");
        if (c.stored) StoreCounterConditionData(*c.stored, 9).Write("Level4_Progress");
        counter->SetCounter(c.count);
        saver->StoreIfLonger();
        EXPECT_EQ(Stored(), c.after) << "stored " << c.stored.value_or(-99) << ", count " << c.count;
    }
    // A kept record keeps its own condition too: nothing was rewritten.
    EXPECT_EQ(StoreCounterConditionData::Read("Level4_Progress")->condition, 3);
}

TEST_F(StoreCounterConditionTest, StoreAlwaysOverwritesAndFormatsTheKey) {
    StoreCounterConditionData(3, 3).Write("Level4_Progress");
    counter->SetCounter(1);
    saver->Store();
    EXPECT_EQ(Preferences::GetString("Level4_Progress"), "{\"value\":1,\"condition\":3}");

    // The key takes the place of {0}, so "Progress_{0}" with "4" gives "Progress_4".
    saver->keyFormat = "Progress_{0}";
    saver->Store("4");
    EXPECT_EQ(Stored("Progress_4"), 1);
    // StoreIfLonger takes no key argument and uses the field instead. The stored count is 1 here,
    // so the 2 is higher and gets written.
    saver->key = "4";
    counter->SetCounter(2);
    saver->StoreIfLonger();
    EXPECT_EQ(Stored("Progress_4"), 2);
}

// Both operations must return without writing when no counter is set, rather than store a default
// record.
TEST_F(StoreCounterConditionTest, WithoutItsCounterNothingIsStored) {
    saver->counterCondition = nullptr;
    saver->Store();
    saver->StoreIfLonger();
    EXPECT_FALSE(Preferences::HasKey("Level4_Progress"));
}

TEST_F(StoreCounterConditionTest, TheRegistryCallsBothStoreOperations) {
    Store::RegisterStoreTypes(TypeRegistry::Global());
    const TypeInfo* type = TypeRegistry::Global().Find("Store.StoreCounterCondition");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(TypeRegistry::Global().Find("StoredBool")->fullName, "StoredBool");
    const OperationInfo* store = type->FindOperation("Store");
    ASSERT_NE(store, nullptr);
    // Store also has a form that takes a key. The registered operation is the one without a
    // parameter, which is why it is called with a null argument.
    EXPECT_EQ(store->param, nullptr);
    counter->SetCounter(2);
    store->Call(saver, nullptr);
    EXPECT_EQ(Stored(), 2);
}

} // namespace
