// SPDX-License-Identifier: MIT
#include "core/registry/Json.h"
#include "core/scene/SceneLoader.h"

#include "core/scene/SceneTestTypes.h"

#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/Instantiate.h"
#include "core/scene/ObjectDump.h"
#include <gtest/gtest.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

// A board whose state list, threshold record and badge records are wired to its own children, plus one listener
// that reaches an object outside the board.
const char* kBoard = R"({"objects": [
  {"name": "Board", "components": [
    {"component": "Switchboard",
     "states": [[{"target": "./Door", "call": "SetActive", "arg": false}],
                [{"target": "./Door", "call": "SetActive", "arg": true},
                 {"target": "./Score", "call": "Add", "arg": 5}]],
     "threshold": {"value": 3,
                   "OnReached": [{"target": "Outside", "call": "Add", "arg": 1}],
                   "OnPassed": [{"target": "./Score", "component": "Counter", "call": "Add"}]},
     "badges": [{"level": 2, "OnChanged": [{"target": ".", "call": "Show"}]}],
     "OnToggle": [{"target": "./Door", "call": "SetActive"}]}],
   "children": [{"name": "Door", "active": false},
                {"name": "Score", "components": [{"component": "Counter"}]}]},
  {"name": "Outside", "components": [{"component": "Counter"}]}]})";

// Loads scenes from JSON text through the runtime's build list, the way scene files are loaded,
// and looks up the resulting objects by path. The test component types are registered in the
// constructor, before a scene can name them.
class NestedEventsTest : public RuntimeTest {
protected:
    NestedEventsTest() : library(std::string(PERCH_SOURCE_DIR) + "/tests/scenes") { RegisterSceneTestTypes(); }

    /// Loads inline scene JSON as the active scene; answers the problems of the load.
    std::vector<ContentProblem> Load(const std::string& text) {
        // Text that is not JSON makes parse throw, so a slip in a test's own text shows up as an
        // exception and not as a content problem.
        const Json scene = Json::parse(text);
        std::vector<ContentProblem> problems;
        // The callback refers to this call's locals, so it has to run before Load returns, which
        // LoadSceneNow below sees to. It answers false when there are problems, and the load then
        // creates nothing.
        const int index = runtime.scenes().AddBuildScene("Inline", [&](SceneBuilder& b) {
            problems = SceneLoader(library).ReadScene(scene, "inline.json", b);
            return problems.empty();
        });
        runtime.scenes().LoadSceneNow(index);
        return problems;
    }
    SceneObject& Find(std::string_view path) {
        SceneObject* o = runtime.scenes().FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    ContentLibrary library;
};

TEST_F(NestedEventsTest, ListsAndRecordsOfEventsAreBoundAndCallTheirTargets) {
    ASSERT_TRUE(Load(kBoard).empty());
    auto& board = *Find("Board").GetComponent<Switchboard>();
    auto& score = *Find("Board/Score").GetComponent<Counter>();
    SceneObject& door = Find("Board/Door");
    ASSERT_EQ(board.states.size(), 2u);

    // The door starts inactive, so the state that opens it is invoked first and the one that
    // closes it second. In the other order the first call would change nothing that could be seen.
    board.states[1].Invoke();
    EXPECT_TRUE(door.activeSelf());
    EXPECT_EQ(score.Count(), 5);
    board.states[0].Invoke();
    EXPECT_FALSE(door.activeSelf());

    EXPECT_EQ(board.threshold.value, 3);
    board.threshold.onReached.Invoke();
    EXPECT_EQ(Find("Outside").GetComponent<Counter>()->Count(), 1);
    // This listener has no "arg", so the event's 4 is passed on: 5 from the state above plus 4 is
    // 9.
    board.threshold.onPassed.Invoke(4);
    EXPECT_EQ(score.Count(), 9) << "the event's own argument is forwarded";

    // The listener has no fixed argument and the door was closed by states[0], so it can only open
    // through the true passed here.
    board.onToggle.Invoke(true);
    EXPECT_TRUE(door.activeSelf()) << "a component event described as a field binds like one described as an event";

    ASSERT_EQ(board.badges.size(), 1u);
    Badge& badge = board.badges[0];
    // The listener targets ".", the board itself, and Show keeps the address it is given. The
    // check compares addresses, so badge has to be the element in the board's own list and not a
    // copy.
    badge.onChanged.Invoke(&badge);
    EXPECT_EQ(board.shown, &badge) << "a pointer to a record reaches an operation that takes one";
}

TEST_F(NestedEventsTest, InstantiateRetargetsNestedListenersIntoTheCopy) {
    ASSERT_TRUE(Load(kBoard).empty());
    // The copy is made before an event has been invoked, so both boards start with a closed door
    // and a score of 0. Each check below looks at the copy and at the original, since a listener
    // still bound to the original would change the wrong one.
    SceneObject& copy = Instantiate(Find("Board"), {0, 2, 0}, Quaternion::Identity());
    auto& board = *copy.GetComponent<Switchboard>();
    auto& score = *copy.FindChild("Score")->GetComponent<Counter>();
    ASSERT_EQ(board.states.size(), 2u);

    board.states[1].Invoke();
    EXPECT_TRUE(copy.FindChild("Door")->activeSelf());
    EXPECT_FALSE(Find("Board/Door").activeSelf()) << "the original's door is not the copy's";
    EXPECT_EQ(score.Count(), 5);
    EXPECT_EQ(Find("Board/Score").GetComponent<Counter>()->Count(), 0);

    // 5 from the state plus the forwarded 2 is 7, all on the copy's own score.
    board.threshold.onPassed.Invoke(2);
    EXPECT_EQ(score.Count(), 7);
    // "Outside" is not part of the copied tree, so the copy's listener still reaches the one
    // shared object. It counts 1, as only the copy's event has been invoked.
    board.threshold.onReached.Invoke();
    EXPECT_EQ(Find("Outside").GetComponent<Counter>()->Count(), 1) << "a target outside the copied tree is kept";

    ASSERT_EQ(board.badges.size(), 1u);
    board.badges[0].onChanged.Invoke(&board.badges[0]);
    EXPECT_EQ(board.shown, &board.badges[0]);
    // The original board's pointer stays null: "." in the copy means the copy.
    EXPECT_EQ(Find("Board").GetComponent<Switchboard>()->shown, nullptr);
}

TEST_F(NestedEventsTest, DumpWritesNestedListenersAsScenesWriteThem) {
    ASSERT_TRUE(Load(kBoard).empty());
    const Json dump = DumpObjects(runtime.scenes(), &library);
    // Points into dump, which must outlive it and stay unchanged while it is in use.
    const Json* fields = nullptr;
    for (const Json& o : dump["objects"])
        if (o["path"] == "Board") fields = &o["components"][0]["fields"];
    ASSERT_NE(fields, nullptr);
    // The dump writes full paths where the scene had relative ones: "./Door" becomes "Board/Door".
    // A listener on a component also gets its type name, even though the scene left it out for
    // this "Add", while SetActive acts on the object and has none.
    EXPECT_EQ((*fields)["states"][1],
              Json::parse(R"([{"target": "Board/Door", "call": "SetActive", "arg": true},
                              {"target": "Board/Score", "component": "Tests.Counter", "call": "Add", "arg": 5}])"));
    EXPECT_EQ((*fields)["threshold"]["value"], 3);
    EXPECT_EQ((*fields)["threshold"]["OnReached"][0]["target"], "Outside");
    // There is no "arg" here because the listener forwards the event's own argument. Writing one
    // would turn it into a fixed value.
    EXPECT_EQ((*fields)["threshold"]["OnPassed"][0], Json::parse(R"({"target": "Board/Score",
                                                                      "component": "Tests.Counter", "call": "Add"})"));
    EXPECT_EQ((*fields)["badges"][0]["OnChanged"][0]["call"], "Show");
    EXPECT_EQ((*fields)["OnToggle"][0]["call"], "SetActive");
}

// One fault: component is the JSON of a single component, pointer has to match exactly, and
// message only has to occur in the problem's text.
struct NestedFault {
    const char* name;
    const char* component;
    const char* pointer;
    const char* message;
};

// Adds the parameter to the fixture, so Load and the registered types serve each fault as well.
class NestedEventFaultTest : public NestedEventsTest, public ::testing::WithParamInterface<NestedFault> {};

TEST_P(NestedEventFaultTest, ReportsTheFullPointerAndCreatesNothing) {
    const NestedFault& fault = GetParam();
    // The board always gets a child named "Door", so "./Door" resolves and the fault under test is
    // the only problem.
    const std::string scene = std::string(R"({"objects": [{"name": "Board", "components": [)") + fault.component +
                              R"(], "children": [{"name": "Door"}]}]})";
    const auto problems = Load(scene);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].pointer, fault.pointer) << problems[0].ToString();
    EXPECT_NE(problems[0].message.find(fault.message), std::string::npos) << problems[0].ToString();
    // One bad listener deep inside a component keeps the whole scene from being created, the board
    // included.
    EXPECT_EQ(runtime.scenes().FindObject("Board"), nullptr);
}

// Numbers in a pointer count from 0, so "states/1/0/call" is the first listener of the second
// state, and the empty list before it proves that the index is counted. Messages name an event by
// its path within the component, such as "badges/1/OnChanged". What an event carries decides what
// it may call: a badge's event passes a pointer to Badge, while an entry of "states" passes
// nothing. Each name becomes part of a test name, so it holds only letters.
INSTANTIATE_TEST_SUITE_P(
    Faults, NestedEventFaultTest,
    ::testing::Values(
        NestedFault{"OperationInAList",
                    R"({"component": "Switchboard", "states": [[], [{"target": "./Door", "call": "SetActiv"}]]})",
                    "/objects/0/components/0/states/1/0/call",
                    "no such operation \"SetActiv\" on \"./Door\", did you mean \"SetActive\"?"},
        NestedFault{"TargetInARecord",
                    R"({"component": "Switchboard", "threshold": {"OnReached": [{"target": "Nowhere", "call": "Destroy"}]}})",
                    "/objects/0/components/0/threshold/OnReached/0/target", "unresolved reference \"Nowhere\""},
        NestedFault{"ArgumentInAListOfRecords",
                    R"({"component": "Switchboard", "badges": [{}, {"OnChanged": [{"target": "./Door", "call": "SetActive"}]}]})",
                    "/objects/0/components/0/badges/1/OnChanged/0/call",
                    "\"SetActive\" takes bool, event \"badges/1/OnChanged\" passes pointer to Badge"},
        NestedFault{"RecordPointerWithoutAnEventArgument",
                    R"({"component": "Switchboard", "states": [[{"target": ".", "call": "Show"}]]})",
                    "/objects/0/components/0/states/0/0/call",
                    "\"Show\" takes pointer to Badge, event \"states/0\" passes nothing"},
        NestedFault{"RecordPointerAsAFixedArgument",
                    R"({"component": "Switchboard", "badges": [{"OnChanged": [{"target": ".", "call": "Show", "arg": 1}]}]})",
                    "/objects/0/components/0/badges/0/OnChanged/0/arg",
                    "a pointer to Badge cannot be set from scene data; only an event that carries one can pass it"},
        NestedFault{"ListenerInsteadOfAList",
                    R"({"component": "Switchboard", "states": [{"target": "./Door", "call": "SetActive"}]})",
                    "/objects/0/components/0/states/0", "expected an array of listeners, got an object"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine::Testing
