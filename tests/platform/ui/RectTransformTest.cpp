// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeArea.h"
#include "support/Recorder.h"
#include "support/UiBuilder.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Checks the layout arithmetic of RectTransform in screen pixels, with the origin at the bottom
// left and a 1080 x 1920 canvas to start from. Elements are built under the fixture's canvas from
// a Placement, and their world rectangles are compared with worked-out values. Later tests change
// something the layout depends on, such as the parent, the screen, the transform or the safe
// insets, and read the rectangle again. After a change of insets or a direct move of the
// transform, RefreshLayout comes before the reading; changes through a RectTransform's own setters
// are read back at once.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public RuntimeTest {
protected:
    // The builder takes the runtime of the base fixture and the canvas comes from the builder, so
    // these two must stay in this order: members are initialised as they are declared.
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
};

struct RectCase {
    const char* name;
    Placement placement;
    Rect expected;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    // A placement lists minimum anchor, maximum anchor, pivot, anchored position and size delta.
    // The size is the span between the anchors plus the size delta, and the pivot lies at the
    // anchored position from the anchor point. For the top bar the span is 1080 x 0, so it
    // measures 1080 x 200; its pivot is at y = 1920 - 100 = 1820 on its top edge, which puts its
    // bottom at 1620.
    const RectCase cases[] = {
        {"defaults: centred 100 x 100", {}, {490, 910, 100, 100}},
        {"bottom-left anchor and pivot", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {10, 20, 50, 60}},
        {"top-right anchor and pivot, offset inwards", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {970, 1860, 100, 50}},
        {"stretched both ways with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -40}}, {10, 20, 1060, 1880}},
        {"top bar: stretched sideways, pivot on its top edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}}, {0, 1620, 1080, 200}},
        {"pivot away from the anchor point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}}, {540, 860, 200, 100}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = ui.MakeElement(c.name, canvas.gameObject(), c.placement);
        ExpectRect(rt.GetWorldRect(), c.expected);
        // The world position is the pivot in screen pixels.
        const Rect r = rt.GetWorldRect();
        const Vector3 p = rt.transform().position();
        EXPECT_NEAR(p.x, r.x + r.width * c.placement.pivot.x, 1e-3f);
        EXPECT_NEAR(p.y, r.y + r.height * c.placement.pivot.y, 1e-3f);
        // The local rectangle is measured from the pivot: the centred 100 x 100 element gives
        // {-50, -50, 100, 100}, while a pivot at the bottom left puts the origin at 0, 0.
        ExpectRect(rt.rect(), {-r.width * c.placement.pivot.x, -r.height * c.placement.pivot.y, r.width, r.height});
    }
}

TEST_F(RectTransformTest, ChildLaysOutInItsParentAndFollowsItsMoves) {
    RectTransform& parent = ui.MakeElement("Panel", canvas.gameObject(), At(100, 100, 200, 200));
    // Both anchors sit on the parent's top-right corner and the pivot is the child's own bottom
    // left, so the child starts at that corner: 100 + 200 = 300 on both axes.
    RectTransform& child = ui.MakeElement("Corner", parent.gameObject(), {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {10, 10}});
    ExpectRect(child.GetWorldRect(), {300, 300, 10, 10});

    parent.SetAnchoredPosition({0, 0});
    ExpectRect(child.GetWorldRect(), {200, 200, 10, 10});
    EXPECT_NEAR(child.transform().position().x, 200, 1e-3f);
    EXPECT_NEAR(child.transform().position().y, 200, 1e-3f);

    // The parent's bottom left stays at 0, 0 while its size changes, so the corner that holds the
    // child moves to 500, 50.
    parent.SetSizeDelta({500, 50});
    ExpectRect(child.GetWorldRect(), {500, 50, 10, 10});
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAtItsResolution) {
    // The element exists before the screen and the reference resolution change, so it has to
    // follow them instead of keeping its first size.
    RectTransform& full = ui.MakeElement("Full", canvas.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    runtime.Provide(std::make_unique<Screen>(1920, 1080));
    canvas.SetReferenceResolution({1920, 1080});
    ExpectRect(full.GetWorldRect(), {0, 0, 1920, 1080});
    EXPECT_NEAR(full.transform().position().x, 960, 1e-3f);
}

// The screen a canvas lays out in keeps the reference's scale and takes the output's proportions: phones taller
// than the reference gain height, tablets width, and an element stretched over the canvas meets every edge.
TEST_F(RectTransformTest, TheCanvasScreenTakesTheOutputsProportions) {
    struct Case {
        Vector2 output;
        Vector2 screen;
    };
    RectTransform& full = ui.MakeElement("Full", canvas.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    Screen& screen = runtime.Provide(std::make_unique<Screen>());
    // The output is divided by the smaller of its two ratios to the reference. For 1536 x 2048
    // these are 1.422 and 1.067, and dividing by 1.067 gives 1440 x 1920; for 1920 x 1080 the
    // height's 0.5625 is smaller and gives 3413.333 x 1920.
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}}, Case{{1080, 2400}, {1080, 2400}}, Case{{1440, 3200}, {1080, 2400}},
                          Case{{1536, 2048}, {1440, 1920}}, Case{{540, 960}, {1080, 1920}}, Case{{1920, 1080}, {3413.333f, 1920}}}) {
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y);
        EXPECT_NEAR(Canvas::FitScreen({1080, 1920}, c.output).x, c.screen.x, 1e-2f);
        EXPECT_NEAR(Canvas::FitScreen({1080, 1920}, c.output).y, c.screen.y, 1e-2f);
        screen.SetSize(int(c.output.x), int(c.output.y));
        canvas.RefreshLayout();
        EXPECT_NEAR(full.GetWorldRect().width, c.screen.x, 1e-2f);
        EXPECT_NEAR(full.GetWorldRect().height, c.screen.y, 1e-2f);
    }
    EXPECT_EQ(Canvas::FitScreen({1080, 1920}, {0, 0}), (Vector2{1080, 1920})) << "an empty output keeps the reference";
}

TEST_F(RectTransformTest, TransformMovedByCodeIsTakenIntoTheRectangle) {
    RectTransform& rt = ui.MakeElement("Moved", canvas.gameObject(), At(0, 0, 100, 100));
    // The default placement is centred and 100 x 100, just the parent's size, so the child's
    // rectangle must equal the parent's after the move.
    RectTransform& child = ui.MakeElement("Child", rt.gameObject(), {});
    rt.transform().SetPosition({600, 1000, 0});
    canvas.RefreshLayout();
    ExpectRect(rt.GetWorldRect(), {600, 1000, 100, 100});
    ExpectRect(child.GetWorldRect(), {600, 1000, 100, 100});
    // A refresh without another move changes nothing.
    canvas.RefreshLayout();
    ExpectRect(rt.GetWorldRect(), {600, 1000, 100, 100});
}

TEST_F(RectTransformTest, SetWorldRectKeepsAnchorsAndPivot) {
    // The anchors stand at x = 270 and 810, a span of 540, so a width of 300 needs a size delta of
    // -240. The test makes sure that such offsets absorb the change, not the anchors or the pivot.
    RectTransform& stretched = ui.MakeElement("Stretched", canvas.gameObject(), {{0.25f, 0}, {0.75f, 1}, {1, 0}, {}, {}});
    stretched.SetWorldRect({100, 200, 300, 400});
    ExpectRect(stretched.GetWorldRect(), {100, 200, 300, 400});
    EXPECT_EQ(stretched.anchorMin(), (Vector2{0.25f, 0}));
    EXPECT_EQ(stretched.pivot(), (Vector2{1, 0}));
}

// Elements anchored to an edge keep clear of the insets a notch or rounded corners take from it, at every layout
// refresh, and come back when the insets go; one stretched between edges loses both.
TEST_F(RectTransformTest, SafeAreaKeepsEdgeAnchoredElementsClearOfTheInsets) {
    struct Case {
        const char* name;
        Placement placement;
        Rect plain;
        Rect inset;
    };
    runtime.Provide(std::make_unique<Screen>());
    // The insets set below take 20 from the left, 80 from the top, 10 from the right and 40 from
    // the bottom. The top bar therefore drops from 1760 to 1680 and narrows from 1080 to 1050, and
    // the stretched element loses 80 + 40 = 120 of its height. The centred one touches no edge and
    // stays put.
    const Case cases[] = {
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160}}, {0, 1760, 1080, 160}, {20, 1680, 1050, 160}},
        {"bottom button", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 100}, {200, 100}}, {440, 50, 200, 100}, {440, 90, 200, 100}},
        {"left icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {100, 100}}, {10, 910, 100, 100}, {30, 910, 100, 100}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, {0, 0, 1080, 1920}, {20, 40, 1050, 1800}},
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}}, {490, 910, 100, 100}, {490, 910, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = ui.MakeElement(c.name, canvas.gameObject(), c.placement);
        rt.gameObject().AddComponent<SafeArea>();
        canvas.RefreshLayout();
        ExpectRect(rt.GetWorldRect(), c.plain);
        Screen::SetSafeInsets(20, 80, 10, 40);
        canvas.RefreshLayout();
        ExpectRect(rt.GetWorldRect(), c.inset);
        // A second refresh with the same insets must not shift the element again, as it would if
        // the inset were added to the already moved position.
        canvas.RefreshLayout();
        ExpectRect(rt.GetWorldRect(), c.inset);
        // Clearing the insets checks the way back and also lets the next case measure its plain
        // rectangle first.
        Screen::SetSafeInsets(0, 0, 0, 0);
        canvas.RefreshLayout();
        ExpectRect(rt.GetWorldRect(), c.plain);
    }
}

} // namespace
