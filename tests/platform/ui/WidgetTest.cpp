// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/Recorder.h"
#include "support/UiBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Checks the state and notifications of toggles, buttons and scroll rectangles by calling their
// methods directly, with no pointer input. Listeners record what they receive, so each test can
// compare the full sequence or count after a run of accepted and refused calls. The calls build on
// one another: what a step does depends on the state left by the one before.
class WidgetTest : public RuntimeTest {
protected:
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
};

TEST_F(WidgetTest, ToggleNotifiesOnlyChangesMadeThroughTheProperty) {
    Toggle& toggle = ui.MakeImage("Sound", canvas.gameObject()).gameObject().AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener(&canvas, [&](bool on) { seen.push_back(on); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no notification
    // Turns the toggle off silently, so that the click below is a real change back to on and adds
    // the second true.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    toggle.Click();
    // The last click is refused: it neither notifies nor flips the value, which is why the toggle
    // ends on.
    toggle.SetInteractable(false);
    toggle.Click();
    EXPECT_THAT(seen, ElementsAre(true, true));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(WidgetTest, ToggleShowsItsGraphicOnlyWhileOn) {
    RectTransform& box = ui.MakeImage("Box", canvas.gameObject());
    Image& check = *ui.MakeImage("Check", box.gameObject()).gameObject().GetComponent<Image>();
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    // Assigning the graphic applies the current state at once; the toggle starts off, so the image
    // is disabled without any change of value.
    toggle.SetGraphic(&check);
    EXPECT_FALSE(check.enabled());
    // The silent setter skips the listeners but still updates the graphic.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.enabled());
}

TEST_F(WidgetTest, ButtonClickRunsItsOwnChecks) {
    RectTransform& rt = ui.MakeImage("Play", canvas.gameObject());
    Button& button = rt.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener(&canvas, [&] { ++clicks; });

    button.Click();
    // Each refusal is tried alone: the previous condition is restored before the next one is set,
    // so no click is stopped by two at once. Not interactable, disabled and inactive each block
    // one, leaving one of four counted.
    button.SetInteractable(false);
    button.Click();
    button.SetInteractable(true);
    button.SetEnabled(false);
    button.Click();
    button.SetEnabled(true);
    rt.gameObject().SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollRectMovesContentByNormalizedPosition) {
    RectTransform& view = ui.MakeElement("View", canvas.gameObject(), At(0, 0, 100, 100));
    // Hung by its top-left corner from the view's, the content is 300 high in a view of 100. That
    // leaves 200 to scroll, so its bottom edge is at -200 * position: -200 at 1, -100 at 0.5 and 0
    // at 0.
    RectTransform& content = ui.MakeElement("Content", view.gameObject(), {{0, 1}, {0, 1}, {0, 1}, {}, {100, 300}});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);

    // Anchored at the view's top: the top of the content shows.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.GetWorldRect().y, 0);
    // Asks for a full move sideways too, which has to be ignored while the vertical half is
    // applied.
    scroll.SetNormalizedPosition({1, 0.5f});
    EXPECT_FLOAT_EQ(content.GetWorldRect().y, -100);
    EXPECT_FLOAT_EQ(content.GetWorldRect().x, 0);  // horizontal scrolling is off
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, 0);  // the content fits sideways
}

} // namespace
