// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/Recorder.h"
#include "support/UiBuilder.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

#include <functional>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

/// Two overlapping buttons, Back then Front (the later sibling, so in front), and a press and release at a point
/// where both lie.
class PointerInputTest : public RuntimeTest {
protected:
    // Back covers 0 to 400 on both axes and Front 100 to 300, so (200, 200) hits both and (50, 50)
    // only Back.
    PointerInputTest() {
        back = &MakeButton("Back", At(0, 0, 400, 400), backClicks);
        front = &MakeButton("Front", At(100, 100, 200, 200), frontClicks);
    }

    // A null parent puts the button straight on the canvas. The listener keeps a reference to
    // counter, which must therefore outlive the last click.
    Button& MakeButton(const std::string& name, const Placement& p, int& counter, SceneObject* parent = nullptr) {
        RectTransform& rt = ui.MakeImage(name, parent ? *parent : canvas.gameObject(), p);
        Button& b = rt.gameObject().AddComponent<Button>();
        b.onClick.AddListener(&canvas, [&counter] { ++counter; });
        return b;
    }

    // Queues both events before one frame, so the press and the release are dispatched in order
    // within the same input step.
    void PressAndRelease(Vector2 down, Vector2 up) {
        input.QueuePointerDown(down);
        input.QueuePointerUp(up);
        runtime.Frame();
    }

    // Order matters here: canvas is built from ui, and the constructor body needs both, along with
    // the counters its listeners refer to.
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
    InputSystem& input = runtime.Provide(std::make_unique<InputSystem>(runtime));
    int backClicks = 0;
    int frontClicks = 0;
    Button* back = nullptr;
    Button* front = nullptr;
};

// One change to the front button, with the clicks then expected on the front and on the back
// button.
struct HitCase {
    const char* name;
    std::function<void(Button& front)> change;
    int front;
    int back;
};

TEST_F(PointerInputTest, TopmostWidgetUnderThePointerTakesTheClick) {
    const HitCase cases[] = {
        {"both interactable: the front one only", [](Button&) {}, 1, 0},
        {"front not interactable: it still takes the pointer", [](Button& f) { f.SetInteractable(false); }, 0, 0},
        {"front object inactive: the one behind", [](Button& f) { f.gameObject().SetActive(false); }, 0, 1},
        {"front button disabled: its image takes the pointer, nothing behind it",
         [](Button& f) { f.SetEnabled(false); }, 0, 0},
        {"front image not a raycast target: the one behind",
         [](Button& f) { f.GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the two buttons, so every switch that a case may flip is set back first.
        // Otherwise the inactive object of the third case would also spoil the fourth.
        frontClicks = backClicks = 0;
        front->gameObject().SetActive(true);
        front->SetEnabled(true);
        front->SetInteractable(true);
        front->GetComponent<Image>()->SetRaycastTarget(true);
        c.change(*front);
        // The release is 10 units off the press on each axis but still on Front, so a small slip
        // of the pointer remains a click.
        PressAndRelease({200, 200}, {210, 190});
        EXPECT_EQ(frontClicks, c.front);
        EXPECT_EQ(backClicks, c.back);
    }
}

TEST_F(PointerInputTest, ReleaseElsewhereOrOutsideAnyWidgetIsNoClick) {
    PressAndRelease({200, 200}, {50, 50});    // pressed on Front, released on Back
    PressAndRelease({900, 900}, {200, 200});  // pressed on nothing
    PressAndRelease({200, 200}, {900, 900});  // released on nothing
    EXPECT_EQ(frontClicks + backClicks, 0);
    // Shows that the failed attempts left no press behind that would block or misdirect the next
    // click.
    PressAndRelease({50, 50}, {60, 60});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerInputTest, DeeperChildIsInFrontOfItsParent) {
    int childClicks = 0;
    // The placement counts from Front's corner at (100, 100), so Inner covers 100 to 150 and the
    // press at (120, 120) lies on Inner, Front and Back.
    Button& child = MakeButton("Inner", At(0, 0, 50, 50), childClicks, &front->gameObject());
    PressAndRelease({120, 120}, {120, 120});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(frontClicks, 0);
    // A press on the child's picture reaches the nearest button above it once the child has none.
    child.SetEnabled(false);
    PressAndRelease({120, 120}, {120, 120});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerInputTest, CanvasWithHigherSortingOrderIsInFront) {
    Canvas& overlay = ui.MakeCanvas("Overlay");
    int overlayClicks = 0;
    // The dialog fills the whole canvas, so a click that gets past it can only be due to the
    // canvas order.
    MakeButton("Dialog", At(0, 0, 1080, 1920), overlayClicks, &overlay.gameObject());
    PressAndRelease({200, 200}, {200, 200});
    EXPECT_EQ(overlayClicks, 1);

    // Until now the overlay, made second, was in front. Order 1 puts the first canvas over it, and
    // the next click goes to Front while the dialog's count stays at 1.
    canvas.SetSortingOrder(1);
    PressAndRelease({200, 200}, {200, 200});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerInputTest, ClickTakesEffectAtTheInputStepBeforeUpdates) {
    canvas.gameObject().AddComponent<Recorder>("R");
    front->onClick.AddListener(&canvas, [] { Journal().push_back("click"); });
    // No frame has run since the recorder was added, so its Start falls into the same frame as the
    // click and must come after it.
    Journal().clear();
    PressAndRelease({200, 200}, {200, 200});
    EXPECT_THAT(Journal(), ElementsAre("click", "R.Start", "R.Update"));
}

} // namespace
