// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/Recorder.h"
#include "support/StandardServices.h"
#include "support/TempDirectory.h"
#include "support/UiBuilder.h"

#include "core/object/CoreTypes.h"
#include "core/log/Log.h"
#include "core/registry/TypeRegistry.h"
#include "platform/input/Input.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/SceneManager.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTypes.h"

#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

namespace {

/// Keeps what its operations were called with, and in which frame.
class Score : public Component {
public:
    // Storing the frame beside the points lets one list show both when a call ran and in which
    // order calls of the same frame ran.
    void Add(int points) { added.emplace_back(Time::frameCount(), points); }
    void Update() override {
        // The release is polled through the static Input, so a scripted `key escape` is noted here
        // only if its key-up is visible to component updates in that same frame.
        if (Input::GetKeyUp(KeyCode::Escape)) backFrames.push_back(Time::frameCount());
    }
    // A script reaches Add by this registered name, not by the C++ one. Without the entry, `call
    // Managers Score Add 5` would end as an unknown operation.
    static void Describe(TypeBuilder<Score>& t) { t.Operation("Add", &Score::Add); }

    std::vector<std::pair<int64_t, int>> added;
    std::vector<int64_t> backFrames;
};

class InputScriptPlayerTest : public RuntimeTest {
protected:
    // The default member initializers have run by now, so `ui` is usable in this body. Types are
    // registered before any test plays a script, because calls look up components such as Score
    // and Button by type name.
    InputScriptPlayerTest() {
        ProvideStandardServices(runtime);
        RegisterCoreTypes(TypeRegistry::Global());
        RegisterUiTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<Score>("Testing.Score");
        // The object names built here form the paths of the scripts: a child "Play" of the canvas
        // "UI" is addressed as `UI/Play`.
        Canvas& canvas = ui.MakeCanvas("UI");
        play = &ui.MakeImage("Play", canvas.gameObject()).gameObject().AddComponent<Button>();
        play->onClick.AddListener(&canvas, [this] { clickFrames.push_back(Time::frameCount()); });
        sound = &ui.MakeImage("Sound Toggle", canvas.gameObject()).gameObject().AddComponent<Toggle>();
        // This object carries a Score but no Button, which the tests of missing components depend
        // on.
        score = &runtime.CreateObject("Managers").AddComponent<Score>();
    }

    // Parses the text, hands the script to a player service and then runs the frames in which the
    // player acts. 100 frames is only an upper bound, since a `quit` action ends the run early.
    void Play(std::string_view text) {
        InputScript script = InputScript::Parse(text, "run.txt");
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty error list. A failure returns from Play alone, and the calling test continues
        // with its own expectations.
        ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
        // The script is moved into the player, so its errors have to be read before this line.
        runtime.Provide(std::make_unique<InputScriptPlayer>(runtime, std::move(script)));
        runtime.RunFrames(100);
    }

    UiBuilder ui{runtime};
    Button* play = nullptr;
    Toggle* sound = nullptr;
    Score* score = nullptr;
    std::vector<int64_t> clickFrames;
};

TEST_F(InputScriptPlayerTest, RunsEachActionAtItsFrameUntilQuit) {
    Play(R"(2 click UI/Play
3 call Managers Score Add 5
3 call Managers Score Add 2
4 toggle "UI/Sound Toggle"
4 key escape
6 quit
7 click UI/Play
)");
    // The click at frame 7 is missing because the quit at frame 6 comes first.
    EXPECT_THAT(clickFrames, ElementsAre(2));
    // Both calls belong to frame 3 and run in the order of their lines, 5 points before 2.
    EXPECT_THAT(score->added, ElementsAre(Pair(3, 5), Pair(3, 2)));
    EXPECT_TRUE(sound->isOn());
    EXPECT_THAT(score->backFrames, ElementsAre(4));
    // RunFrames was asked for 100 frames but stopped in the frame of the quit action.
    EXPECT_EQ(runtime.time().frameCount, 6);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(InputScriptPlayerTest, ClickGoesThroughTheButtonsOwnChecks) {
    play->SetInteractable(false);
    // Frame 1 clicks a button that is not interactable, frame 2 enables it by a call, frame 3
    // clicks it, frame 4 deactivates its object and frame 5 clicks again. Only frame 3 may count.
    // `SceneObject` in the component's place addresses the object itself.
    Play("1 click UI/Play\n2 call UI/Play Button Interactable true\n3 click UI/Play\n4 call UI/Play SceneObject SetActive false\n5 click UI/Play\n6 quit");
    EXPECT_THAT(clickFrames, ElementsAre(3));
}

TEST_F(InputScriptPlayerTest, MissingTargetsLogOneErrorEachAndTheRunGoesOn) {
    // Drops whatever the setup logged, so the list below holds only messages of the run.
    log.Clear();
    Play(R"(1 click UI/Nope
1 click Managers
1 toggle UI/Play
1 call Managers Scor Add 1
1 call Managers Button Click
1 call Managers Score Ad 1
1 call Managers Score Add
1 call Managers Score Add lots
1 call UI/Play Button Click 3
2 click UI/Play
3 quit
)");
    // The number after the file name is the script line, not the frame: the nine bad actions all
    // run in frame 1. They fail at successive stages: finding the object, the component type, the
    // component on the object, the operation and finally its argument.
    EXPECT_THAT(log.Texts(LogKind::Error),
                ElementsAre("run.txt:1: unresolved reference \"UI/Nope\"", "run.txt:2: \"Managers\" has no Button",
                            "run.txt:3: \"UI/Play\" has no Toggle", HasSubstr("run.txt:4: unknown type \"Scor\", did you mean \"Score\"?"),
                            "run.txt:5: \"Managers\" has no Button", "run.txt:6: no such operation \"Ad\" on \"Managers\", did you mean \"Add\"?",
                            "run.txt:7: Score.Add needs an argument (int)", HasSubstr("run.txt:8: argument of Score.Add: expected an integer"),
                            "run.txt:9: \"Click\" takes no argument"));
    // The click of frame 2 still works after nine errors. No entry for frame 1 also shows that
    // `Click 3`, refused for its extra argument, did not click.
    EXPECT_THAT(clickFrames, ElementsAre(2));
    EXPECT_TRUE(score->added.empty());
}

TEST_F(InputScriptPlayerTest, PathsReachSurvivorsAndTapsGoThroughThePointer) {
    SceneObject& hud = runtime.CreateObject("Hud");
    DontDestroyOnLoad(hud);
    // A second Score, apart from the one on "Managers", so the recorded call proves that the path
    // led to the kept object.
    Score& kept = hud.AddComponent<Score>();
    Play("1 call Hud Score Add 1\n2 tap left\n3 tap right\n4 quit");
    EXPECT_THAT(kept.added, ElementsAre(Pair(1, 1)));
    // The Play button sits at the screen's centre, on neither tap point.
    EXPECT_TRUE(clickFrames.empty());
}

} // namespace

namespace {

TEST_F(InputScriptPlayerTest, ACallFindsItsOperationAsASceneListenerDoesWithTheSameMessages) {
    // The listener of a loaded Button and a script call name the same operation of "Managers" (a Score, no Button).
    struct Case {
        const char* listener;
        const char* call;
    };
    // The order matters: the calls that fail come first and the two that succeed come last,
    // because the checks below cut the last two off by count.
    const Case cases[] = {
        {R"("target": "Managers", "component": "Scor", "call": "Add", "arg": 1)", "call Managers Scor Add 1"},
        {R"("target": "Managers", "component": "Button", "call": "Click")", "call Managers Button Click"},
        {R"("target": "Managers", "component": "Score", "call": "Ad", "arg": 1)", "call Managers Score Ad 1"},
        {R"("target": "Managers", "component": "SceneObject", "call": "SetActiv", "arg": false)",
         "call Managers SceneObject SetActiv false"},
        {R"("target": "Managers", "component": "Score", "call": "Add", "arg": 1)", "call Managers Score Add 1"},
        {R"("target": "Managers", "component": "SceneObject", "call": "SetActive", "arg": true)",
         "call Managers SceneObject SetActive true"},
    };
    Perch::Testing::TempDirectory dir("perch-calls");
    ContentLibrary library(dir.Path());
    std::string script;
    std::vector<std::string> loaderSays;
    for (const Case& c : cases) {
        // The listener text is spliced into the onClick list of a second object, and the closing
        // string ends the listener, list, button, components, object, objects and root in turn.
        const Json scene = Json::parse(std::string(R"({"objects": [{"name": "Managers", "components": [{"component": "Score"}]},
            {"name": "Holder", "components": [{"component": "Button", "onClick": [{)") + c.listener + "}]}]}]}");
        SceneBuilder builder;
        const std::vector<ContentProblem> problems = SceneLoader(library).ReadScene(scene, "scene.json", builder);
        // An accepted listener adds an empty string, which keeps the index of each message equal
        // to that of its case.
        loaderSays.push_back(problems.empty() ? "" : problems.front().message);
        // Each call gets its own line in the same frame, so the player's errors come out in the
        // order of the cases.
        script += "1 " + std::string(c.call) + "\n";
    }
    log.Clear();
    Play(script + "2 quit\n");
    std::vector<std::string> playerSays = log.Texts(LogKind::Error);
    playerSays.resize(std::size(cases) - 2);
    // Cuts the place off the front: "run.txt:2: \"Managers\" has no Button" becomes "\"Managers\"
    // has no Button". The colon after the file name is followed by a digit, so the first ": " is
    // the one after the line number.
    for (std::string& s : playerSays) s = s.substr(s.find(": ") + 2);
    loaderSays.resize(std::size(cases) - 2);
    EXPECT_EQ(playerSays, loaderSays);
    EXPECT_THAT(loaderSays, ElementsAre(HasSubstr("unknown type \"Scor\", did you mean \"Score\"?"),
                                        "\"Managers\" has no Button",
                                        "no such operation \"Ad\" on \"Managers\", did you mean \"Add\"?",
                                        HasSubstr("no such operation \"SetActiv\" on \"Managers\"")));
    // Reads the log afresh, as playerSays was resized and can no longer show a surplus error. Six
    // cases less two leaves four.
    EXPECT_EQ(log.Texts(LogKind::Error).size(), std::size(cases) - 2) << "the last two calls are found";
    EXPECT_THAT(score->added, ElementsAre(Pair(1, 1)));
}

} // namespace
