// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "GameTypes.h"
#include "core/log/Log.h"
#include "core/time/Time.h"
#include "core/log/Trace.h"
#include "core/scene/AssetLoaders.h"
#include "platform/application/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "shell/BackKey.h"
#include "shell/ColorDiscretization.h"
#include "shell/GoURL.h"
#include "shell/LoadAdditiveScene.h"
#include "shell/Quit.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests the small components that connect the game with its surroundings: the back key, outgoing
// links, additive scene loading, quitting and a post effect. Most tests describe their objects as
// scene text, load it and fetch the components by object path. Input is queued first and takes
// effect when a frame runs, and delays pass by running more frames. Links are not observed
// directly but read from the trace lines of the application, which the fixture collects in order.
class ShellTest : public GameTest {
protected:
    // The reference member has to be bound in the initializer list, so the input system is handed
    // to the runtime here and not in the body.
    ShellTest() : input(runtime.Provide(std::make_unique<InputSystem>(runtime))) {
        // Scene text names components by string, so the types must be registered before the first
        // Load.
        Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
        runtime.Provide(std::make_unique<Trace>([this](std::string_view kind, std::string_view line) {
            // The text after the first space is the link. For a line without a space, find returns
            // npos, adding one wraps to 0, and the whole line is kept.
            if (kind == "application") opened.emplace_back(line.substr(line.find(' ') + 1));
        }));
    }
    // The argument is the inside of the objects array, so several objects are passed as one string
    // separated by commas.
    void Load(const std::string& objects, const std::string& name = "Shell") {
        const auto problems = LoadInlineScene(runtime, name, R"({"objects": [)" + objects + "]}");
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    }
    template <class T>
    T& Get(const std::string& path) {
        return *runtime.scenes().FindObject(path)->GetComponent<T>();
    }
    void Back() {
        input.QueueKeyDown(KeyCode::Escape);
        // The release goes into the same frame as the press, so the next call counts as a new
        // press.
        input.QueueKeyUp(KeyCode::Escape);
        runtime.Frame();
    }
    /// The links opened so far, in order.
    const std::vector<std::string>& Opened() const { return opened; }

    InputSystem& input;
    std::vector<std::string> opened;
};

TEST_F(ShellTest, TheBackKeyReachesTheHandlerEnabledLast) {
    // Both handlers start disabled, so the order in which they are enabled is set by the test and
    // not by loading.
    Load(R"({"name": "A", "components": [{"component": "BackKey", "enabled": false}]},
            {"name": "B", "components": [{"component": "BackKey", "enabled": false}]})");
    std::vector<std::string> heard;
    auto& a = Get<BackKey>("A");
    auto& b = Get<BackKey>("B");
    a.OnBackClick.AddListener(nullptr, [&] { heard.push_back("A"); });
    b.OnBackClick.AddListener(nullptr, [&] { heard.push_back("B"); });
    runtime.Frame();

    a.SetEnabled(true);
    b.SetEnabled(true);
    Back();
    EXPECT_THAT(heard, ElementsAre("B"));
    // Disabling the latest handler gives the key back to the one that was active before it, here
    // A.
    b.SetEnabled(false);
    Back();
    EXPECT_THAT(heard, ElementsAre("B", "A"));

    // Out of order: A hands back to what preceded it, so nobody hears the key until a handler is enabled again.
    b.SetEnabled(true);
    a.SetEnabled(false);
    heard.clear();
    Back();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(BackKey::ActiveNow(), nullptr);
    a.SetEnabled(true);
    Back();
    EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(ShellTest, TheBackKeyInvokesItsEventBeforeTheButtonsClickAndSkipsTheButtonsChecks) {
    // The button is not interactable, so a normal click would be ignored; the back key invokes its
    // click event all the same.
    Load(R"({"name": "Close", "components": [{"component": "Button", "interactable": false}]},
            {"name": "Dialog", "components": [{"component": "BackKey", "targetButton": {"ref": "Close"}}]})");
    std::vector<std::string> order;
    Get<BackKey>("Dialog").OnBackClick.AddListener(nullptr, [&] { order.push_back("back"); });
    Get<Button>("Close").onClick.AddListener(nullptr, [&] { order.push_back("click"); });
    runtime.Frame();
    Back();
    EXPECT_THAT(order, ElementsAre("back", "click"));
    // A further frame without input must not repeat either event.
    runtime.Frame();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ShellTest, ALinkFallsBackToTheWebUnlessTheApplicationWasLeft) {
    Load(R"({"name": "Both", "components": [{"component": "GoURL", "apiURL": "market://details?id=x", "webURL": "https://example.org/x"}]},
            {"name": "WebOnly", "components": [{"component": "GoURL", "webURL": "https://example.org/web"}]},
            {"name": "None", "components": [{"component": "GoURL"}]})");
    runtime.Frame();
    auto& both = Get<GoURL>("Both");
    both.OpenURL();
    Get<GoURL>("WebOnly").OpenURL();
    Get<GoURL>("None").OpenURL();
    runtime.RunFrames(30);
    // After 30 frames the application link and the web-only link are open, but the fallback of the
    // first is still waiting. The component without any link adds nothing.
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=x", "https://example.org/web"));
    // This makes 70 frames in total, by which time the fallback has to be open.
    runtime.RunFrames(40);
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=x", "https://example.org/web", "https://example.org/x"));

    // A pause noticed before the link was opened still counts: the fallback is skipped and the mark consumed.
    opened.clear();
    // Pausing and resuming is what the component sees when another application took over and the
    // player came back.
    input.QueuePause(true);
    input.QueuePause(false);
    runtime.Frame();
    both.OpenURL();
    // 90 frames is longer than the 70 that were enough above, so an absent web link means it was
    // skipped and not merely late.
    runtime.RunFrames(90);
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=x"));
    // The same link without a new pause: the earlier mark is used up, so the web link opens again.
    both.OpenURL();
    runtime.RunFrames(90);
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=x", "market://details?id=x", "https://example.org/x"));
}

TEST_F(ShellTest, AnAppLinkWithoutAWebLinkOpensNothingMoreAndStaysQuiet) {
    Load(R"({"name": "Store", "components": [{"component": "GoURL", "apiURL": "market://details?id=x"}]})");
    runtime.Frame();
    // Messages from loading are dropped, so the error check covers only the opening of the link.
    log.Clear();
    Get<GoURL>("Store").OpenURL();
    runtime.RunFrames(90);
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=x"));
    EXPECT_THAT(log.Texts(LogKind::Error), IsEmpty());
}

TEST_F(ShellTest, TheWebFallbackWaitsWhileTheGameIsFrozen) {
    Load(R"({"name": "Link", "components": [{"component": "GoURL", "apiURL": "market://details?id=x", "webURL": "https://example.org/x"}]})");
    runtime.Frame();
    Get<GoURL>("Link").OpenURL();
    Time::SetTimeScale(0);
    runtime.RunFrames(300);
    // The delay runs on scaled time: even 300 frames at scale 0 do not bring the fallback nearer.
    EXPECT_EQ(Opened().size(), 1u);
    Time::SetTimeScale(1);
    // The wait continues once time runs again, and 70 frames are enough to finish it.
    runtime.RunFrames(70);
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(ShellTest, ScenesLoadAdditivelyAtCreationOrOnRequest) {
    runtime.scenes().AddBuildScene("Extra", [](SceneBuilder& b) {
        b.CreateObject("Extra");
        return true;
    });
    runtime.scenes().AddBuildScene("Other", [](SceneBuilder& b) {
        b.CreateObject("Other");
        return true;
    });
    // Scene 0 is Extra and scene 1 is Other, following the order of registration above.
    Load(R"({"name": "Loader", "components": [{"component": "Management.LoadAdditiveScene", "onAwake": true, "sceneID": 0}]})");
    runtime.Frame();
    EXPECT_NE(runtime.scenes().FindObject("Extra"), nullptr);
    // The loader's own object is still present, which shows that the new scene was added and did
    // not replace the old one.
    EXPECT_NE(runtime.scenes().FindObject("Loader"), nullptr);
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "Shell");
    // The argument wins over the configured scene.
    Get<Management::LoadAdditiveScene>("Loader").Load(1);
    runtime.Frame();
    EXPECT_NE(runtime.scenes().FindObject("Other"), nullptr);
    EXPECT_NE(runtime.scenes().FindObject("Loader"), nullptr);
}

TEST_F(ShellTest, QuitEndsTheRunAtTheEndOfTheFrame) {
    Load(R"({"name": "Quit", "components": [{"component": "Quit"}]})");
    Get<Quit>("Quit").CloseApplication();
    // No frame runs before this check: the call itself must raise the request.
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(ShellTest, ThePostEffectDrawsTheFrameThroughItsMaterialOrUnchangedWithout) {
    auto& effect = runtime.CreateObject("Camera").AddComponent<ColorDiscretization>();
    // The destination starts without a size, so the effect has to set its dimensions as well as
    // its pixels.
    RenderTexture source(2, 1), destination;
    source.at(0, 0) = 0xFF8040C0u;
    source.at(1, 0) = 0xFF102030u;
    effect.OnRenderImage(source, destination);
    EXPECT_EQ(destination.pixels(), source.pixels());

    effect.material = std::make_shared<Material>();
    effect.material->shader = MaterialShader::ColorDiscretization;
    effect.material->levels = 2;
    RenderTexture expected;
    // The expected image comes from the same Blit with the same material, so this tests that the
    // effect passes the material on, not the shader's arithmetic.
    Graphics::Blit(source, expected, effect.material.get());
    effect.OnRenderImage(source, destination);
    EXPECT_EQ(destination.pixels(), expected.pixels());
    // Guards the check above, which would also pass if the shader left the pixels unchanged.
    EXPECT_NE(destination.pixels(), source.pixels());
}

} // namespace
