// SPDX-License-Identifier: MIT
#include "core/registry/Json.h"
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "core/object/CoreTypes.h"
#include "core/scene/Scene.h"
#include "store/StoreGroup.h"
#include "store/StoreObject.h"
#include "store/StoreTypes.h"
#include "store/StoredBool.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Store::StoreGroup;
using Store::StoreObject;

namespace {

// Scenes "Level4" and "Level5", each with a group 0 and stored objects Door (group 0), Lamp (no group) and
// Chest (group 0) of three states each; every state event writes "<object>:<state>" to the journal.
class StoreObjectTest : public GameTest {
protected:
    // Registers recipes only; the objects are built anew at each load, so a reload starts from the
    // initial states given here. The order of registration gives the build indices: Level4 is 0
    // and Level5 is 1, and a scene that a test adds later becomes 2.
    StoreObjectTest() {
        for (const char* name : {"Level4", "Level5"})
            runtime.scenes().AddBuildScene(name, [this](SceneBuilder& b) {
                b.CreateObject("Group").AddComponent<StoreGroup>().groupID = 0;
                Add(b, "Door", 0, 1);
                Add(b, "Lamp", -1, 0);
                Add(b, "Chest", 0, 2);
                return true;
            });
    }
    // Builds one stored object with three states. Each state gets a listener that records the
    // object's name and the state's index, so a replay of state 2 of Door shows up as "Door:2".
    void Add(SceneBuilder& b, const std::string& name, int group, int initial) {
        auto& o = b.CreateObject(name).AddComponent<StoreObject>();
        o.groupID = group;
        o.SetCurrentState(initial);
        o.states.resize(3);
        // The name and index are copied into the listener, because it runs long after this call
        // has returned.
        for (int i = 0; i < 3; ++i)
            o.states[static_cast<size_t>(i)].AddListener(nullptr, [this, name, i] { states.push_back(name + ":" + std::to_string(i)); });
    }
    // A stored state is replayed by the end of the first frame, so the frame belongs to the load.
    // The journal is not cleared here; a test that loads repeatedly has to do that itself.
    void Load(int index) {
        runtime.scenes().LoadSceneNow(index);
        runtime.Frame();
    }
    StoreObject& Object(const std::string& name) { return *runtime.scenes().FindObject(name)->GetComponent<StoreObject>(); }
    // The journal of fired state events, in the order they fired.
    std::vector<std::string> states;
};

// With nothing stored, the initial state is taken over silently. The key joins scene name, group
// and object name with underscores, and an object without a group has -1 in the middle.
TEST_F(StoreObjectTest, WithoutAKeyTheSceneStateStaysAndNoEventFires) {
    Load(0);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Object("Door").CurrentState(), 1);
    EXPECT_EQ(Object("Lamp").Key(), "Level4_-1_Lamp");
    EXPECT_EQ(Object("Door").Key(), "Level4_0_Door");
}

TEST_F(StoreObjectTest, AWrittenStateIsReplayedAfterAReloadAndAClearedOneIsNot) {
    Load(0);
    // Setting the state changes memory only, and WriteState puts it into the preferences. Neither
    // fires an event, which is why the journal holds a single entry after the reload.
    Object("Door").SetCurrentState(2);
    Object("Door").WriteState();
    Load(0);
    EXPECT_EQ(states, (std::vector<std::string>{"Door:2"}));
    EXPECT_EQ(Object("Door").CurrentState(), 2);

    Object("Door").ClearState();
    EXPECT_EQ(Object("Door").CurrentState(), 2) << "clearing keeps the state in memory";
    states.clear();
    Load(0);
    EXPECT_TRUE(states.empty());
    // The new object is back at its initial state 1, since no key overrides it any more.
    EXPECT_EQ(Object("Door").CurrentState(), 1);
}

TEST_F(StoreObjectTest, TheSameNameInTwoScenesGivesTwoKeys) {
    Load(0);
    Object("Lamp").SetCurrentState(2);
    Object("Lamp").WriteState();
    // Lamp has the same name and group here, but the scene name in the key differs, so the 2
    // stored by Level4 must not be replayed.
    Load(1);
    EXPECT_EQ(Object("Lamp").Key(), "Level5_-1_Lamp");
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Preferences::GetInt("Level4_-1_Lamp"), 2);
}

TEST_F(StoreObjectTest, ObjectsOfOneNameInOneSceneAndGroupShareAKey) {
    runtime.scenes().AddBuildScene("Twins", [this](SceneBuilder& b) {
        Add(b, "Door", -1, 0);
        Add(b, "Door", -1, 0);
        return true;
    });
    Load(2);
    // The two objects have the same name, so they are taken by position instead of being looked
    // up.
    const auto& doors = runtime.scenes().GetActiveScene().roots();
    auto* first = doors[0]->GetComponent<StoreObject>();
    auto* second = doors[1]->GetComponent<StoreObject>();
    EXPECT_EQ(first->Key(), second->Key());
    first->SetCurrentState(1);
    first->WriteState();
    Load(2);
    // One stored value reaches both objects: only the first was written, yet each replays state 1.
    EXPECT_EQ(states, (std::vector<std::string>{"Door:1", "Door:1"}));
}

TEST_F(StoreObjectTest, GroupsWriteAndClearTheirMembersOnly) {
    Load(0);
    auto& group = *runtime.scenes().FindObject("Group")->GetComponent<StoreGroup>();
    ASSERT_EQ(StoreGroup::Group(0), &group);
    // Door and Chest have group 0 and are listed in the order they were created. Lamp, with group
    // -1, belongs to no group.
    ASSERT_EQ(group.objects().size(), 2u);
    EXPECT_EQ(group.objects()[0].Get(), &Object("Door"));
    EXPECT_EQ(group.objects()[1].Get(), &Object("Chest"));

    // Lamp is stored on its own so that there is a key which clearing the group must leave alone.
    Object("Lamp").WriteState();
    group.WriteStates();
    EXPECT_EQ(Preferences::GetInt("Level4_0_Door"), 1);
    EXPECT_EQ(Preferences::GetInt("Level4_0_Chest"), 2);
    group.ClearStates();
    EXPECT_FALSE(Preferences::HasKey("Level4_0_Door"));
    EXPECT_FALSE(Preferences::HasKey("Level4_0_Chest"));
    EXPECT_TRUE(Preferences::HasKey("Level4_-1_Lamp"));
}

TEST_F(StoreObjectTest, AGroupOfAnUnloadedSceneIsGoneAndItsMembersDoNotCrash) {
    Load(0);
    // The reference does not keep the group alive; it turns false once the scene change has
    // destroyed the group.
    Ref<StoreGroup> old(StoreGroup::Group(0));
    Load(1);
    EXPECT_FALSE(old);
    EXPECT_NE(StoreGroup::Group(0), nullptr);
    // Level5 brings its own group 0 with two members. Four would mean that the members of the
    // unloaded scene were still listed.
    EXPECT_EQ(StoreGroup::Group(0)->objects().size(), 2u);
    EXPECT_EQ(StoreGroup::Group(10), nullptr);
    // -1 means no group, so looking it up gives null even though Lamp carries that number.
    EXPECT_EQ(StoreGroup::Group(-1), nullptr);
}

TEST_F(StoreObjectTest, AStoredIndexOutsideTheStatesIsKeptAndReplaysNothing) {
    // The valid indices are 0 to 2, so 3 is the first one past the end and -2 lies below the
    // range.
    for (int stored : {3, -2}) {
        Preferences::SetInt("Level4_0_Door", stored);
        // WriteStates at the end of the first pass also stores Chest. Without this deletion the
        // second pass would replay "Chest:2", and the journal would not be empty.
        Preferences::DeleteKey("Level4_0_Chest");
        states.clear();
        Load(0);
        EXPECT_TRUE(states.empty());
        EXPECT_EQ(Object("Door").CurrentState(), stored);
        // Writing back keeps what was stored: a scene with fewer states never erases progress.
        runtime.scenes().FindObject("Group")->GetComponent<StoreGroup>()->WriteStates();
        EXPECT_EQ(Preferences::GetInt("Level4_0_Door"), stored);
    }
}

// A missing key and a stored 2 both read as false. Check fires the event that matches the current
// value, while SetValue only stores: after SetValue(true) and one Check, OnTrue has fired once.
TEST_F(StoreObjectTest, StoredBoolReadsOnlyOneAsTrue) {
    auto& flag = runtime.CreateObject("Flag").AddComponent<StoredBool>();
    flag.key = "GoToLevels";
    Counter yes, no;
    yes.Watch(flag.OnTrue);
    no.Watch(flag.OnFalse);
    EXPECT_FALSE(flag.Value());
    Preferences::SetInt("GoToLevels", 2);
    EXPECT_FALSE(flag.Value());
    flag.Check();
    EXPECT_EQ(no.count, 1);
    flag.SetValue(true);
    EXPECT_EQ(Preferences::GetInt("GoToLevels"), 1);
    flag.Check();
    EXPECT_EQ(yes.count, 1);
    flag.SetValue(false);
    EXPECT_EQ(Preferences::GetInt("GoToLevels"), 0);
    // False is stored as 0; the key is not removed.
    EXPECT_TRUE(Preferences::HasKey("GoToLevels"));
}

// The states come from scene data: one listener array per state, as content configures a stored door.
TEST_F(StoreObjectTest, StatesWiredInSceneDataReplayTheStoredState) {
    // The listeners in the scene data call SetActive on scene objects, so the core types must be
    // registered as well as the store types.
    RegisterCoreTypes(TypeRegistry::Global());
    Store::RegisterStoreTypes(TypeRegistry::Global());
    // Stored before the scene is loaded. The data gives no group, so the key has -1 in the middle.
    Preferences::SetInt("Vault_-1_Door", 1);
    const auto problems = LoadInlineScene(runtime, "Vault", R"({"objects": [
        {"name": "Door", "components": [{"component": "StoreObject", "states": [
            [{"target": "Closed", "call": "SetActive", "arg": true}, {"target": "Open", "call": "SetActive", "arg": false}],
            [{"target": "Closed", "call": "SetActive", "arg": false}, {"target": "Open", "call": "SetActive", "arg": true}]]}]},
        {"name": "Closed"},
        {"name": "Open", "active": false}]})");
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    // Each inner array holds the listeners of one state. The assertion protects the indexing of
    // states[0] further down.
    ASSERT_EQ(Object("Door").states.size(), 2u);
    // The frame replays state 1, which reverses what the scene data set: Closed goes inactive and
    // Open becomes active.
    runtime.Frame();
    EXPECT_FALSE(runtime.scenes().FindObject("Closed")->activeSelf());
    EXPECT_TRUE(runtime.scenes().FindObject("Open")->activeSelf());
    Object("Door").states[0].Invoke();
    EXPECT_TRUE(runtime.scenes().FindObject("Closed")->activeSelf());
    EXPECT_FALSE(runtime.scenes().FindObject("Open")->activeSelf());
}

// Scene data and object dumps reach the stored state by these names; the key is shown as a read-only property.
TEST_F(StoreObjectTest, TheRegistryNamesTheStoredMembersInDeclaredOrder) {
    Store::RegisterStoreTypes(TypeRegistry::Global());
    struct Names {
        const char* type;
        std::vector<std::string> fields, events;
    };
    // The lists are compared as a whole, so adding, renaming or reordering a registered member
    // means changing this table too.
    const std::vector<Names> table{
        {"Store.StoreObject", {"currentState", "groupID", "states"}, {}},
        {"Store.StoreGroup", {"groupID"}, {}},
        {"StoredBool", {"key"}, {"OnTrue", "OnFalse"}},
        {"Store.StoreCounterConditionData", {"value", "condition"}, {}},
        {"Store.StoreCounterCondition", {"counterCondition", "key", "keyFormat"}, {}},
    };
    for (const auto& row : table) {
        const TypeInfo* type = TypeRegistry::Global().Find(row.type);
        ASSERT_NE(type, nullptr) << row.type;
        std::vector<std::string> fields, events;
        for (const auto& f : type->fields) fields.push_back(f.name);
        for (const auto& e : type->events) events.push_back(e.name);
        EXPECT_EQ(fields, row.fields) << row.type;
        EXPECT_EQ(events, row.events) << row.type;
    }

    // The property getter needs a live object to read from.
    Load(0);
    const PropertyInfo* key = TypeRegistry::Global().Find("Store.StoreObject")->FindProperty("Key");
    ASSERT_NE(key, nullptr);
    WriteContext w;
    EXPECT_EQ(key->get(&Object("Lamp"), w), Json("Level4_-1_Lamp"));
    EXPECT_EQ(TypeRegistry::Global().Find("Store.StoreObject")->FindOperation("Key"), nullptr) << "Key has no setter";
}

} // namespace
