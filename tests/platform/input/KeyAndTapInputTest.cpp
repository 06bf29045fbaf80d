// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/Recorder.h"
#include "support/UiBuilder.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

/// Notes, each Update, whether the back key was released in this frame.
class BackKeyProbe : public Component {
public:
    // The result depends on Update running after the input step of the same frame, so each entry
    // is what a component could read in that frame.
    void Update() override { seen.push_back(Input::GetKeyUp(KeyCode::Escape)); }
    std::vector<bool> seen;
};

class KeyAndTapInputTest : public RuntimeTest {
protected:
    UiBuilder ui{runtime};
    InputSystem& input = runtime.Provide(std::make_unique<InputSystem>(runtime));
};

// Three frames give three entries. The release is queued between the first and the second, so only
// the middle entry is true.
TEST_F(KeyAndTapInputTest, BackKeyIsReadableInTheFrameItWasDispatchedOnly) {
    auto& probe = runtime.CreateObject("Probe").AddComponent<BackKeyProbe>();
    runtime.Frame();
    input.QueueKeyUp(KeyCode::Escape);
    runtime.Frame();
    runtime.Frame();
    EXPECT_THAT(probe.seen, ElementsAre(false, true, false));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    // A release queued without a press before it must not leave the key held.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(KeyAndTapInputTest, KeyDownAndHeldAreTrackedApart) {
    input.QueueKeyDown(KeyCode::Space);
    runtime.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    // No event is queued for this frame: the down edge lapses, while the held state lasts because
    // no release came.
    runtime.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(KeyAndTapInputTest, TapReachesTheControlOnThatHalfOfTheScreen) {
    Canvas& canvas = ui.MakeCanvas();
    std::vector<std::string> taps;
    auto half = [&](const char* name, float anchorX) {
        // The anchors stretch the image over half the canvas width, 0 to 0.5 for the left and 0.5
        // to 1 for the right, at full height.
        RectTransform& rt = ui.MakeImage(name, canvas.gameObject(), {{anchorX, 0}, {anchorX + 0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}});
        rt.gameObject().AddComponent<Button>().onClick.AddListener(&canvas, [&taps, name] { taps.push_back(name); });
    };
    half("TapLeft", 0);
    half("TapRight", 0.5f);

    input.QueueTap(TapSide::Left);
    runtime.Frame();
    // Two taps queued for one frame must both arrive, not merge into one.
    input.QueueTap(TapSide::Right);
    input.QueueTap(TapSide::Right);
    runtime.Frame();
    EXPECT_THAT(taps, ElementsAre("TapLeft", "TapRight", "TapRight"));
    // A tap also shows up as a release of mouse button 0 in the frame that delivers it.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(KeyAndTapInputTest, PauseAndResumeReachLiveComponentsAtTheInputStep) {
    runtime.CreateObject("A").AddComponent<Recorder>();
    auto& off = runtime.CreateObject("Off").AddComponent<Recorder>();
    off.SetEnabled(false);
    runtime.Frame();
    // Drops what the first frame wrote, so the journal holds the second frame only.
    Journal().clear();
    // Both land in one frame, so the journal shows that their order is kept and that they come
    // before Update. The disabled recorder must add nothing.
    input.QueuePause(true);
    input.QueuePause(false);
    runtime.Frame();
    EXPECT_THAT(Journal(), ElementsAre("A.Pause", "A.Resume", "A.Update"));
}

} // namespace
