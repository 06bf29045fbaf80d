// SPDX-License-Identifier: MIT
#include "core/scene/SceneLoader.h"

#include "core/scene/SceneTestTypes.h"

#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"
#include "core/scene/Instantiate.h"
#include "core/scene/ObjectDump.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

// Checks that scene files become live objects with the right fields, references and events, and
// that faulty ones give exact problems and create nothing. Tests of good content load a fixture
// game and then load its scenes by build index. Tests of faults mostly read into a SceneBuilder of
// their own, whose roots show what would have been created, without a running scene. Placed
// templates, copies made with Instantiate and the dump are covered too. Most expected problem
// texts are written out, so a change of wording in the loader shows up here.
const std::string kScenes = std::string(PERCH_SOURCE_DIR) + "/tests/scenes";
const std::string kFixture = kScenes + "/fixture";

// Loads the fixture game for each test but no scene from it: a test that needs objects loads one
// by its build index. Tests of inline scenes use the registered types and leave the game alone.
class SceneLoaderTest : public RuntimeTest {
protected:
    SceneLoaderTest() {
        RegisterSceneTestTypes();
        std::vector<ContentProblem> problems;
        // The types are registered first because the fixture's scenes name them. A problem here is
        // recorded as a failure of the test that is starting, with the problem's lines.
        game = LoadGame(kFixture, runtime, problems);
        EXPECT_TRUE(problems.empty()) << ProblemLines(problems);
    }
    SceneObject& Find(std::string_view path) {
        SceneObject* o = runtime.scenes().FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    GameContent* game = nullptr;
};

TEST_F(SceneLoaderTest, BuildListComesFromBuildJsonWithSettings) {
    ASSERT_NE(game, nullptr);
    auto& scenes = runtime.scenes();
    ASSERT_EQ(scenes.sceneCountInBuildSettings(), 3);
    EXPECT_EQ(scenes.BuildSceneName(0), "Home");
    // Build indices count from 0, so the last of the three scenes has index 2.
    EXPECT_EQ(scenes.BuildIndexOf("Extra"), 2);
    EXPECT_EQ(GameContent::Settings()["packageIdentifier"], "com.example.perch");
}

TEST_F(SceneLoaderTest, HomeSceneSetsObjectsFieldsAndPrivateFieldsWithoutSetters) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    SceneObject& score = Find("Score");
    EXPECT_EQ(score.tag(), "Player");
    EXPECT_EQ(score.layer(), 3);
    EXPECT_FLOAT_EQ(score.transform().position().y, 2);
    // The angle is compared with a tolerance, since it is worked out from the stored rotation and
    // may come back as slightly more or less than 90.
    EXPECT_NEAR(score.transform().eulerAngles().z, 90, 1e-3);
    EXPECT_FLOAT_EQ(score.transform().localScale().x, 2);
    auto* counter = score.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->enabled());
    EXPECT_EQ(counter->Count(), 3);
    // Count() is 3 although no setter ran, so the loader wrote the private field directly. Code
    // that relies on a setter being called does not see values that come from a scene.
    EXPECT_EQ(counter->setterCalls, 0);
    EXPECT_EQ(counter->mode(), CountMode::Down);
    // The alpha is one byte scaled to the range 0 to 1: 128 / 255 is about 0.502.
    EXPECT_NEAR(counter->tint().a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(counter->steps(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(counter->limits().high, 9);
    EXPECT_FALSE(Find("UI/Dialog").activeSelf());
}

TEST_F(SceneLoaderTest, ButtonEventDrivesSetActiveAndForwardsItsArgument) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    auto* button = Find("UI/PlayButton").GetComponent<TestButton>();
    auto* counter = Find("Score").GetComponent<Counter>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label, "Play");
    EXPECT_EQ(button->icon.Get(), &Find("UI/PlayButton/Icon"));
    // The dialog starts hidden, so the click below has something to change.
    EXPECT_FALSE(Find("UI/Dialog").activeInHierarchy());
    button->onClick.Invoke();
    EXPECT_TRUE(Find("UI/Dialog").activeInHierarchy());
    // The scene starts the counter at 3 and the click's listener adds a fixed 5, which makes 8.
    // onValue then forwards its own 4, which makes 12.
    EXPECT_EQ(counter->Count(), 8);
    button->onValue.Invoke(4);
    EXPECT_EQ(counter->Count(), 12);
}

TEST_F(SceneLoaderTest, TemplateCopiesPointIntoThemselves) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    auto* spawner = Find("Managers").GetComponent<Spawner>();
    ASSERT_TRUE(spawner && spawner->pointer);
    // Two copies of one template are needed: with a single copy, a reference shared between copies
    // would look the same as a right one.
    SceneObject& a = Instantiate(*spawner->pointer, {1, 0, 0}, Quaternion::Identity());
    SceneObject& b = Instantiate(*spawner->pointer, {2, 0, 0}, Quaternion::Identity());
    for (SceneObject* copy : {&a, &b}) {
        auto* marker = copy->GetComponent<Marker>();
        ASSERT_NE(marker, nullptr);
        SceneObject* tip = copy->FindChild("Tip");
        // Both kinds of reference, to an object and to a component, must lead to this copy's own
        // "Tip" and not to the template's or the other copy's.
        EXPECT_EQ(marker->target.Get(), tip);
        EXPECT_EQ(marker->counter.Get(), tip->GetComponent<Counter>());
        EXPECT_TRUE(marker->awoken());
    }
    // Only the first copy is pinged. Its counter goes from 1 to 2, and the other copy's still
    // holds the 1 that both began with.
    a.GetComponent<Marker>()->onPing.Invoke();
    EXPECT_EQ(a.FindChild("Tip")->GetComponent<Counter>()->Count(), 2);
    EXPECT_EQ(b.FindChild("Tip")->GetComponent<Counter>()->Count(), 1);
    EXPECT_FLOAT_EQ(b.transform().position().x, 2);
}

TEST_F(SceneLoaderTest, InstantiateCopiesALiveObjectWithHooksInOrder) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    SceneObject& ui = Find("UI");
    // Copies a running object and not a template, so the references to rewrite are live pointers
    // within the tree below "UI".
    SceneObject& copy = Instantiate(ui, {0, 5, 0}, Quaternion::Identity());
    auto* button = copy.FindChild("PlayButton")->GetComponent<TestButton>();
    EXPECT_EQ(button->icon.Get(), copy.FindChild("PlayButton/Icon"));
    EXPECT_TRUE(button->awoken());
    // Awake has run by the time Instantiate returns, but Start waits for the next frame. Code that
    // uses a new copy at once must not count on what Start sets up.
    EXPECT_FALSE(button->started());
    button->onClick.Invoke();
    EXPECT_TRUE(copy.FindChild("Dialog")->activeSelf());
    EXPECT_FALSE(Find("UI/Dialog").activeSelf()) << "the original's dialog is not the copy's";
    runtime.Frame();
    EXPECT_TRUE(button->started());
}

TEST_F(SceneLoaderTest, DataAssetIsSharedAcrossScenesAndSurvivorsStay) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    // Kept across the change of scene and compared by address below, so reading the asset file a
    // second time would fail the test even with equal data.
    auto home = Find("Managers").GetComponent<Spawner>()->levelData;
    ASSERT_TRUE(home);
    ASSERT_EQ(home->levels.size(), 2u);
    EXPECT_EQ(home->levels[1].worms, 5);
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(1));
    EXPECT_EQ(Find("Level").GetComponent<Spawner>()->levelData.get(), home.get());
    EXPECT_NE(runtime.scenes().FindObject("Managers"), nullptr) << "Survivor kept it from its Awake";
    // "Score" goes with its scene, which shows that "Managers" above stayed for a reason and not
    // because the old scene was never unloaded.
    EXPECT_EQ(runtime.scenes().FindObject("Score"), nullptr);
}

TEST_F(SceneLoaderTest, AdditiveLoadKeepsTheActiveScene) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(1));
    // The second scene is added to the first: its objects can be found, the first scene's stay,
    // and the active scene does not change.
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(2, LoadSceneMode::Additive));
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "Level1");
    EXPECT_NEAR(Find("Extra").transform().eulerAngles().z, 45, 1e-3);
    EXPECT_NE(runtime.scenes().FindObject("Level"), nullptr);
}

TEST_F(SceneLoaderTest, DumpWritesReferencesAndAssetsAsPaths) {
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(0));
    const Json dump = DumpObjects(runtime.scenes(), &game->library());
    // Both pointers lead into dump, which stays alive and unchanged to the end of the test.
    // Objects are picked by path, so their order in the dump does not matter.
    const Json* button = nullptr;
    const Json* managers = nullptr;
    for (const Json& o : dump["objects"]) {
        if (o["path"] == "UI/PlayButton") button = &o;
        if (o["path"] == "Managers") managers = &o;
    }
    ASSERT_TRUE(button && managers);
    const Json& c = (*button)["components"][0];
    EXPECT_EQ(c["type"], "TestButton");
    // The dump wraps each kind of link under its own key: "ref" for an object in the scene,
    // "asset" for a data file and "template" for a template file. A bare path would not tell them
    // apart.
    EXPECT_EQ(c["fields"]["icon"], (Json{{"ref", "UI/PlayButton/Icon"}}));
    EXPECT_EQ(c["events"]["OnClick"][0]["call"], "SetActive");
    EXPECT_EQ(c["events"]["OnClick"][0]["arg"], true);
    const Json& spawner = (*managers)["components"][0]["fields"];
    EXPECT_EQ(spawner["levelData"], (Json{{"asset", "data/levels.json"}}));
    EXPECT_EQ(spawner["pointer"], (Json{{"template", "templates/Pointer.json"}}));
}

TEST_F(SceneLoaderTest, CheckGameFindsNoProblemInTheFixture) {
    // Each problem becomes a failure of its own with its full text, so one run shows everything
    // wrong with the fixture.
    for (const auto& p : CheckGame(kFixture)) ADD_FAILURE() << p.ToString();
}

// The file is relative to the test scenes folder and the pointer has to match exactly. An empty
// pointer means the fault concerns the whole file, as with malformed JSON or a missing file. The
// message only has to occur in the problem's text.
struct FaultCase {
    const char* file;
    const char* pointer;
    const char* message;
};

// Built on RuntimeTest and not on SceneLoaderTest, so the fixture game is not loaded and the
// runtime holds only the scene the test adds.
class FaultySceneTest : public RuntimeTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    FaultySceneTest() { RegisterSceneTestTypes(); }
};

TEST_P(FaultySceneTest, ReportsOneClearProblemAndCreatesNothing) {
    const FaultCase& fault = GetParam();
    ContentLibrary library(kScenes);
    SceneBuilder builder;
    const auto problems = SceneLoader(library).LoadScene(fault.file, builder);
    // Exactly one: a fault must not bring further problems with it, such as a second one about
    // something that depends on the faulty part.
    ASSERT_EQ(problems.size(), 1u);
    const std::string text = problems[0].ToString();
    EXPECT_EQ(problems[0].file, fault.file);
    EXPECT_EQ(problems[0].pointer, fault.pointer) << text;
    EXPECT_NE(problems[0].message.find(fault.message), std::string::npos) << text;
    EXPECT_TRUE(builder.roots().empty());

    // Through the build list too: the load fails loudly and leaves no object behind.
    log.Clear();
    // The callback refers to the test's locals and runs in LoadSceneNow below, while they still
    // exist. It answers false when the loader found a problem, which is what makes the load fail.
    const int index = runtime.scenes().AddBuildScene("Faulty", [&](SceneBuilder& b) {
        return SceneLoader(library).LoadScene(fault.file, b).empty();
    });
    EXPECT_FALSE(runtime.scenes().LoadSceneNow(index));
    EXPECT_EQ(runtime.scenes().FindObject("A"), nullptr);
}

// Each file holds one fault. Some messages are cut short on purpose: the one for the missing file
// stops at "looked for /" because the rest is an absolute path that differs from machine to
// machine, and the one for malformed JSON stops before the column number.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultySceneTest,
    ::testing::Values(
        FaultCase{"faulty/UnknownType.json", "/objects/0/components/0/component",
                  "unknown type \"GameEventManager\", did you mean \"GameEventsManager\"?"},
        FaultCase{"faulty/UnknownField.json", "/objects/0/components/0/cont",
                  "unknown field \"cont\" of Counter, did you mean \"count\"?"},
        FaultCase{"faulty/WrongValueType.json", "/objects/0/components/0/count", "expected an integer, got the string \"three\""},
        FaultCase{"faulty/UnresolvedReference.json", "/objects/0/components/0/target", "unresolved reference \"Nowhere\""},
        FaultCase{"faulty/UnknownOperation.json", "/objects/0/components/0/OnClick/0/call",
                  "no such operation \"SetActiv\" on \"A\", did you mean \"SetActive\"?"},
        FaultCase{"faulty/ArgumentMismatch.json", "/objects/0/components/0/OnValue/0/call",
                  "argument type mismatch: \"SetActive\" takes bool, event \"OnValue\" passes int"},
        FaultCase{"faulty/Malformed.json", "", "malformed JSON at line 3, column"},
        FaultCase{"faulty/Missing.json", "", "no file \"faulty/Missing.json\" (looked for /"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the folder and the
        // extension are dropped: "faulty/UnknownType.json" gives "UnknownType".
        std::string name = std::filesystem::path(info.param.file).stem().string();
        return name;
    });

TEST_F(SceneLoaderTest, PlacedTemplatesAreReadAsIfWrittenInTheScene) {
    const std::string placement = kScenes + "/placement";
    ContentLibrary library(placement);
    SceneBuilder builder;
    ASSERT_TRUE(SceneLoader(library).LoadScene("scenes/Home.json", builder).empty());
    std::vector<std::string> roots;
    for (const auto& r : builder.roots()) roots.push_back(r->name());
    // Roots keep the order of the scene file, which the indices below rely on: 1 is "Panel", 2 is
    // "Second" and 3 is "Holder".
    EXPECT_EQ(roots, (std::vector<std::string>{"Score", "Panel", "Second", "Holder"}));

    const auto& panel = *builder.roots()[1];
    const auto& second = *builder.roots()[2];
    EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 1);
    // The placement's keys replace the template's; its children come after the template's own.
    EXPECT_FLOAT_EQ(second.transform().localPosition().x, 4);
    // The placement's "Second" is inactive and at 4, while "Panel" from the same template is at 1,
    // so what one placement writes does not reach the other.
    EXPECT_FALSE(second.activeSelf());
    ASSERT_EQ(second.children().size(), 2u);
    EXPECT_EQ(second.children()[0]->name(), "Icon");
    EXPECT_EQ(second.children()[1]->name(), "Extra");
    // A later placement starts again from the template as written.
    EXPECT_EQ(builder.roots()[3]->children()[0]->children().size(), 1u);

    // Each copy's references reach its own children and, from the scene's root, the scene's objects.
    auto* counter = builder.roots()[0]->GetComponent<Counter>();
    // A template placed as a child, below "Holder", to show that references also resolve when the
    // copy is not a root.
    const SceneObject* nested = builder.roots()[3]->children()[0].get();
    for (const SceneObject* o : {&panel, &second, nested}) {
        auto* button = o->GetComponent<TestButton>();
        ASSERT_NE(button, nullptr) << o->name();
        // Compared with this copy's own first child, so a reference to another copy's icon would
        // fail.
        EXPECT_EQ(button->icon.Get(), o->children()[0].get());
        button->onClick.Invoke();
    }
    // Three copies are clicked once each, and all three reach the one counter in the scene. If one
    // copy's listener were not bound, the sum would fall short.
    EXPECT_EQ(counter->Count(), 7);

    // The template names a scene object, so it is checked where it is placed, not on its own. Loop.json places
    // itself, so it too is left to the places it is put; Bare.json is placed nowhere and is checked on its own.
    std::vector<std::string> problems;
    // Checks the whole folder and not only the one scene, so templates that no scene places are
    // looked at too.
    for (const auto& p : CheckGame(placement)) problems.push_back(p.ToString());
    EXPECT_EQ(problems, (std::vector<std::string>{"templates/Bare.json: a template holds one object in \"object\""}));
}

TEST_F(SceneLoaderTest, FaultyPlacementsAreClearProblems) {
    struct Case {
        const char* placement;
        const char* problem;
    };
    // Each expected text is the start of a problem's text. That allows the second case to stop
    // before the absolute path, which depends on the machine.
    const Case cases[] = {
        {R"({"template": 3})", "inline.json: /objects/0/template: expected a template path, got the integer 3"},
        {R"({"template": "templates/None.json"})",
         "inline.json: /objects/0/template: no file \"templates/None.json\" (looked for /"},
        {R"({"template": "templates/Bare.json"})",
         "inline.json: /objects/0/template: template \"templates/Bare.json\" holds no {\"object\": {...}}"},
        // The placement inside the template is the template's own fault, named in its file with where it was placed.
        {R"({"template": "templates/Loop.json"})",
         "templates/Loop.json: /object/children/0/template: template \"templates/Loop.json\" places itself (placed by "
         "inline.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        // A new library and builder for each case, so nothing read for an earlier case can change
        // the outcome of the next.
        ContentLibrary library(kScenes + "/placement");
        SceneBuilder builder;
        const auto problems = SceneLoader(library).ReadScene(Json::parse(std::string(R"({"objects": [)") + c.placement + "]}"),
                                                             "inline.json", builder);
        ASSERT_EQ(problems.size(), 1u);
        // Cuts the actual text to the length of the expected one, which makes this a test of the
        // beginning only. On a failure the full text is printed.
        EXPECT_EQ(problems[0].ToString().substr(0, std::string(c.problem).size()), c.problem) << problems[0].ToString();
        EXPECT_TRUE(builder.roots().empty());
    }

    // Children that are not a list are the placement's own fault, named where it wrote them.
    {
        ContentLibrary library(kScenes + "/placement");
        SceneBuilder builder;
        const auto problems = SceneLoader(library).ReadScene(
            Json::parse(R"({"objects": [{"template": "templates/Panel.json", "children": 3}]})"), "inline.json", builder);
        std::vector<std::string> texts;
        for (const auto& p : problems) texts.push_back(p.ToString());
        ASSERT_FALSE(texts.empty());
        // 34 is the length of the expected beginning, with the space after the last colon. More
        // problems may follow, but the first must name the placement's own "children" in the scene
        // and not a place in the template.
        EXPECT_EQ(texts[0].substr(0, 34), "inline.json: /objects/0/children: ") << ::testing::PrintToString(texts);
    }

    // A missing template placed twice is a problem at each place, with the path it was looked for at and the
    // nearest template there is.
    ContentLibrary library(kScenes + "/placement");
    SceneBuilder builder;
    // The second path is a near miss of a real file, "Panel.jsn" for "Panel.json". Each placement
    // must give a problem of its own, so the first missing template must not hide the second.
    const auto problems = SceneLoader(library).ReadScene(
        Json::parse(R"({"objects": [{"template": "templates/None.json"}, {"template": "templates/Panel.jsn"}]})"),
        "inline.json", builder);
    std::vector<std::string> texts;
    for (const auto& p : problems) texts.push_back(p.ToString());
    // The messages show the absolute, normalized path, so the expected texts are built the same
    // way to hold wherever the sources lie.
    const std::string folder = std::filesystem::absolute(kScenes + "/placement").lexically_normal().string();
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "inline.json: /objects/0/template: no file \"templates/None.json\" (looked for " + folder +
                             "/templates/None.json), did you mean \"templates/Panel.json\"?",
                         "inline.json: /objects/1/template: no file \"templates/Panel.jsn\" (looked for " + folder +
                             "/templates/Panel.jsn), did you mean \"templates/Panel.json\"?"}));
}

TEST_F(SceneLoaderTest, EveryProblemOfAFileIsReportedAtOnce) {
    ContentLibrary library(kScenes);
    SceneBuilder builder;
    // The first object has three faults: a layer out of range, a bool where an integer belongs and
    // a misspelt field. The second, with "nmae" for "name", gives two problems, one for the key it
    // lacks and one for the key nobody knows.
    const Json scene = Json::parse(R"({"objects": [
        {"name": "A", "layer": 40, "components": [{"component": "Counter", "count": true, "mdoe": "Up"}]},
        {"nmae": "B"}]})");
    const auto problems = SceneLoader(library).ReadScene(scene, "inline.json", builder);
    std::vector<std::string> texts;
    for (const auto& p : problems) texts.push_back(p.ToString());
    // The order is part of the check: the keys of both objects come first, then the component
    // fields, so the second object's problems stand before the first object's "count". The bool is
    // refused and not taken as 1.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "inline.json: /objects/0/layer: a layer is 0 to 31, got 40",
                         "inline.json: /objects/1: an object needs a \"name\"",
                         "inline.json: /objects/1/nmae: unknown key \"nmae\" of an object, did you mean \"name\"?",
                         "inline.json: /objects/0/components/0/count: expected an integer, got the bool true",
                         "inline.json: /objects/0/components/0/mdoe: unknown field \"mdoe\" of Counter, did you mean \"mode\"?",
                     }));
    EXPECT_TRUE(builder.roots().empty());
}

TEST_F(SceneLoaderTest, ReferencesTakeTheFirstObjectOfEachNameAndTryEveryRootOfTheFirst) {
    ContentLibrary library(kScenes);
    SceneBuilder builder;
    // Two roots share the name "R", and the first has two children named "A" of which only the
    // second holds a "B". The object named "C/D" is a trap for lookups that compare whole paths as
    // text.
    const Json scene = Json::parse(R"({"objects": [
        {"name": "R", "children": [{"name": "A"}, {"name": "A", "children": [{"name": "B"}]}]},
        {"name": "R", "children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "C/D"},
                                   {"name": "C", "children": [{"name": "D"}]}]},
        {"name": "Probe", "components": [
            {"component": "TestButton", "icon": {"ref": "R"}},
            {"component": "TestButton", "icon": {"ref": "R/A"}},
            {"component": "TestButton", "icon": {"ref": "R/A/B"}},
            {"component": "TestButton", "icon": {"ref": "R/A[1]/B"}},
            {"component": "TestButton", "icon": {"ref": "R/C/D"}}]}]})");
    // An empty list means that all five references resolved. Which object each one found is
    // checked below.
    ASSERT_TRUE(SceneLoader(library).ReadScene(scene, "inline.json", builder).empty());
    const auto& roots = builder.roots();
    // The first root's first "A" has no "B", so "R/A/B" is the second root's; "C/D" names one step, not two.
    const SceneObject* expected[] = {roots[0].get(), roots[0]->children()[0].get(),
                                     roots[1]->children()[0]->children()[0].get(),
                                     roots[0]->children()[1]->children()[0].get(),
                                     roots[1]->children()[2]->children()[0].get()};
    // The buttons come back in the order the scene lists them, so button i belongs to expected[i].
    // "R/A[1]/B" counts from 0: it takes the second "A" of the first root, which the plain "R/A/B"
    // does not reach.
    const auto buttons = roots[2]->GetComponents<TestButton>();
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->icon.Get(), expected[i]) << i;

    // Below one root, only the first object of a name is looked into; pointers escape "/" and "~".
    SceneBuilder other;
    // There is only one root "S" here, so the second root that rescued "R/A/B" above is missing.
    // The "B" below the second "A" is not found without an index, and the reference is a problem.
    const auto problems = SceneLoader(library).ReadScene(Json::parse(R"({"objects": [
        {"name": "S", "children": [{"name": "A"}, {"name": "A", "children": [{"name": "B"}]}]},
        {"name": "P", "components": [{"component": "TestButton", "icon": {"ref": "S/A/B"}, "a/b~c": 1}]}]})"),
                                                         "inline.json", other);
    ASSERT_EQ(problems.size(), 2u);
    // rfind with position 0 can only match at the very start, so the result is 0 exactly when the
    // text begins this way.
    EXPECT_EQ(problems[0].ToString().rfind("inline.json: /objects/1/components/0/icon: unresolved reference \"S/A/B\"", 0),
              0u) << problems[0].ToString();
    // A JSON pointer writes "~" as "~0" and "/" as "~1", so the key "a/b~c" becomes "a~1b~0c".
    // Unescaped, it would read as two steps, "a" and then "b~c". The message itself names the key
    // as it was written.
    EXPECT_EQ(problems[1].ToString().rfind("inline.json: /objects/1/components/0/a~1b~0c: unknown field \"a/b~c\"", 0),
              0u) << problems[1].ToString();
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(SceneLoaderTest, AFaultATemplateWroteIsItsOwnOnceWithEveryPlacement) {
    // Outer places Inner; the scene places Outer twice and adds a child of its own, so every fault lies in one of
    // three files and Inner's are reached through two placements.
    ContentLibrary library(kScenes + "/nested");
    SceneBuilder builder;
    // The scene has two faults of its own, layer 50 on the second placement and "cont" in the
    // child it adds. The rest lie in the templates, so the result shows whether each fault is
    // charged to the file that wrote it.
    const auto problems = SceneLoader(library).ReadScene(Json::parse(R"({"objects": [
        {"template": "templates/Outer.json"},
        {"template": "templates/Outer.json", "name": "Second", "layer": 50,
         "children": [{"name": "Added", "components": [{"component": "Counter", "cont": 1}]}]}]})"),
                                                         "inline.json", builder);
    std::vector<std::string> texts;
    for (const auto& p : problems) texts.push_back(p.ToString());
    // Six problems, two for each file, although both templates are built twice: a template's fault
    // is reported once and lists its placements. Pointers start at the root of the file that is
    // named, so a template's begin with "/object" and the scene's with "/objects". The order does
    // not matter here, and the entries matched by their beginning leave out suggestions and
    // placements.
    EXPECT_THAT(texts, ::testing::UnorderedElementsAre(
                           ::testing::StartsWith("templates/Inner.json: /object/components/0/cout: unknown field \"cout\" of Counter"),
                           "templates/Inner.json: /object/children/0/layer: a layer is 0 to 31, got 99 (placed by "
                           "templates/Outer.json in inline.json, templates/Outer.json in inline.json)",
                           "templates/Outer.json: /object/children/0/tag: expected a string, got the integer 5 (placed "
                           "by inline.json, inline.json)",
                           ::testing::StartsWith("templates/Outer.json: /object/children/1/components/0/mdoe: unknown field"),
                           "inline.json: /objects/1/layer: a layer is 0 to 31, got 50",
                           ::testing::StartsWith("inline.json: /objects/1/children/0/components/0/cont: unknown field")));
    // Two placements of one template are one chain each; located, each names its line.
    ASSERT_EQ(problems.size(), 6u);
    // The two chains to Inner read the same as text, yet both have to be kept: a count of 1 would
    // mean that they were merged and one placement was lost.
    for (const auto& p : problems) {
        if (p.file == "templates/Inner.json") {
            EXPECT_EQ(p.placements.size(), 2u) << p.ToString();
        }
    }
}

} // namespace
} // namespace Engine::Testing
