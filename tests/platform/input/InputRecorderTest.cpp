// SPDX-License-Identifier: MIT
// A recorded session replayed from its script runs the same frames, with the same time steps and the same input.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/UiBuilder.h"

#include "core/object/CoreTypes.h"
#include "core/registry/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptFrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <map>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// What a session did: the frame and game time of every click, key press and pause notification.
struct Session {
    std::vector<std::pair<int64_t, double>> clicks;
    std::vector<int64_t> keyDowns;
    std::vector<int64_t> keyUps;
    std::vector<std::pair<int64_t, bool>> pauses;
    int64_t frames = 0;
    double time = 0;
    bool operator==(const Session&) const = default;
};

class Watcher : public Component {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) session->keyDowns.push_back(Time::frameCount());
        if (Input::GetKeyUp(KeyCode::LeftArrow)) session->keyUps.push_back(Time::frameCount());
    }
    void OnApplicationPause(bool paused) override { session->pauses.emplace_back(Time::frameCount(), paused); }
    Session* session = nullptr;
};

/// Hands out a fixed list of uneven frame times, as a window's clock would.
class UnevenClock : public FrameClock {
public:
    double NextFrame() override { return steps_[frame_++ % steps_.size()]; }

private:
    std::vector<double> steps_{0.0166, 0.0171, 0.0171, 0.0334, 1.0 / 60.0, 0.0159};
    size_t frame_ = 0;
};

// The world of both runs: a button at the screen's centre and a watcher of keys and pauses.
void Build(Runtime& runtime, Session& s) {
    RegisterCoreTypes(TypeRegistry::Global());
    RegisterUiTypes(TypeRegistry::Global());
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas("UI");
    auto& button = ui.MakeImage("Play", canvas.gameObject(), {.size = {400, 400}}).gameObject().AddComponent<Button>();
    button.onClick.AddListener(&canvas, [&s] { s.clicks.emplace_back(Time::frameCount(), Runtime::Current()->time().time); });
    runtime.CreateObject("Watcher").AddComponent<Watcher>().session = &s;
}

TEST(InputRecorderTest, ARecordedSessionReplaysFrameForFrame) {
    Session recorded;
    InputRecorder recorder({"made by a test"});
    {
        Runtime runtime;
        runtime.SetFrameClock(recorder.Wrap(std::make_unique<UnevenClock>()));
        Build(runtime, recorded);
        InputSystem& input = runtime.Provide(std::make_unique<InputSystem>(runtime));
        input.SetRecorder(&recorder);
        // Input arrives between frames, as the window's events do: before frame n runs.
        std::map<int, std::function<void()>> before{
            {3, [&] { input.QueuePointerDown({540.25f, 960.125f}); }},
            {5, [&] { input.QueuePointerUp({541.5f, 958.75f}); }},
            {4, [&] { input.QueueKeyDown(KeyCode::LeftArrow); }},
            {9, [&] { input.QueueKeyUp(KeyCode::LeftArrow); }},
            {10, [&] { input.QueuePointerDown({10, 10}); input.QueuePointerUp({540, 960}); }},
            {11, [&] { input.QueuePause(true); }},
            {13, [&] { input.QueuePause(false); }},
            {14, [&] { input.QueuePointerDown({600, 1000}); input.QueuePointerUp({600, 1000}); }},
        };
        for (int frame = 1; frame <= 17; ++frame) {
            if (before.count(frame)) before[frame]();
            runtime.Frame();
        }
        recorded.frames = runtime.time().frameCount;
        recorded.time = runtime.time().time;
    }
    // A press off the button and a release on it is no click; the other two are.
    ASSERT_EQ(recorded.clicks.size(), 2u);
    EXPECT_EQ(recorded.clicks[0].first, 5);
    EXPECT_EQ(recorded.clicks[1].first, 14);

    const std::string text = recorder.Text(true);
    // A time step is written where it changes (frame 3 repeats frame 2's), before the frame's input.
    EXPECT_THAT(text, HasSubstr("# made by a test\n1 dt 0.0166\n2 dt 0.0171\n3 press 540.25 960.125\n4 dt 0.0334\n4 keydown LeftArrow\n"));
    EXPECT_THAT(text, HasSubstr("11 pause\n"));
    EXPECT_THAT(text, HasSubstr("\n17 quit\n"));

    Session replayed;
    {
        Runtime runtime;
        InputScript script = InputScript::Parse(text, "recorded");
        ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
        runtime.SetFrameClock(std::make_unique<ScriptFrameClock>(script, 1.0 / 60.0));
        Build(runtime, replayed);
        runtime.Provide(std::make_unique<InputSystem>(runtime));
        runtime.Provide(std::make_unique<InputScriptPlayer>(runtime, std::move(script)));
        for (int i = 0; i < 100 && !runtime.quitRequested(); ++i) runtime.Frame();
        replayed.frames = runtime.time().frameCount;
        replayed.time = runtime.time().time;
    }
    EXPECT_EQ(replayed, recorded);
}

TEST(InputRecorderTest, ScriptClockTakesEachTimeStepFromItsFrameOn) {
    const InputScript script = InputScript::Parse("3 dt 0.02\n5 dt 0.5\n5 quit\n");
    ScriptFrameClock clock(script, 0.01);
    std::vector<double> steps;
    for (int i = 0; i < 6; ++i) steps.push_back(clock.NextFrame());
    EXPECT_THAT(steps, ElementsAre(0.01, 0.01, 0.02, 0.02, 0.5, 0.5));
}

} // namespace
