// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "core/time/Time.h"
#include "mechanics/CameraController.h"
#include "mechanics/MechanicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Game::Control::CameraController;

namespace {

// Runs a camera controller on a 1920 x 1080 screen, with a target to follow and, where a test
// wants limits, two anchors that span a rectangle. The first frame settles the view's size against
// that rectangle. After that a frame moves the camera towards its target and pushes the view back
// inside the rectangle, and a changed screen size makes it refit. Tests place the camera or the
// target by hand, run frames and compare positions with the view's half extent.
class CameraControllerTest : public GameTest {
protected:
    CameraControllerTest() {
        runtime.Provide(std::make_unique<Screen>(1920, 1080));
        SceneObject& o = runtime.CreateObject("Camera");
        camera = &o.AddComponent<Camera>();
        // The orthographic size is half the view's height. At 16:9 the half width is 8 * 1.7778 =
        // 14.2222, the number that recurs in the tests below.
        camera->SetOrthographicSize(8);
        controller = &o.AddComponent<CameraController>();
        target = &runtime.CreateObject("Target");
    }
    ~CameraControllerTest() override {
        // The time scale is static, and the following test sets it to 0.
        Time::SetTimeScale(1);
    }
    /// Anchors at (minX, minY) and (maxX, maxY).
    void Anchor(float minX, float minY, float maxX, float maxY) {
        // New objects are made on each call and the controller is pointed at them. Anchors from an
        // earlier call stay in the scene but no longer matter to it.
        SceneObject& lo = runtime.CreateObject("Min");
        lo.transform().SetPosition({minX, minY, 0});
        SceneObject& hi = runtime.CreateObject("Max");
        hi.transform().SetPosition({maxX, maxY, 0});
        controller->minFollowAnchor = &lo.transform();
        controller->maxFollowAnchor = &hi.transform();
    }
    Vector3 CameraAt() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(CameraControllerTest, TheFirstFrameShrinksTheViewToFitTheAnchors) {
    struct Case {
        float before, width, height, size;
        // Where the fit step leaves a camera placed far up and right: each max corner less the view's extent.
        float fittedX, fittedY;
    };
    // In the first case the half width of 10 allows a size of 10 / 1.7778 = 5.625, but the half
    // height is just 5, so the size becomes 5. The view then reaches 8.8889 to either side, and
    // the camera can go no further right than 1.1111.
    const Case cases[] = {
        {8, 20, 10, 5, 10 - 8.8889f, 5 - 5},      // width fit to 5.625, then the height fit to 5
        {8, 20, 12, 5.625f, 10 - 10, 6 - 5.625f}, // the width fit alone
        {8, 40, 40, 8, 20 - 14.2222f, 20 - 8},    // a rectangle larger than the view keeps its size
        {9, 32, 18, 9, 0, 0},                     // exactly as large as the view (extent 16 x 9): kept, and it clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The case before may have shrunk the view, and the fit does not enlarge it again, so the
        // size is set anew.
        camera->SetOrthographicSize(c.before);
        Anchor(-c.width / 2, -c.height / 2, c.width / 2, c.height / 2);
        controller->Start();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4);
        // Far beyond the upper right corner, so both axes are pushed back to their limits. The z
        // of -10 shows that fitting leaves the depth alone.
        camera->transform().SetPosition({100, 100, -10});
        controller->FitBounds();
        EXPECT_NEAR(CameraAt().x, c.fittedX, 1e-3);
        EXPECT_NEAR(CameraAt().y, c.fittedY, 1e-3);
        EXPECT_FLOAT_EQ(CameraAt().z, -10);
    }
}

TEST_F(CameraControllerTest, WithoutBothAnchorsTheSizeStaysAndNothingIsFitted) {
    SceneObject& lo = runtime.CreateObject("Min");
    // With one anchor set and the other null there is no rectangle, so the first frame must
    // neither resize the view nor move the camera.
    controller->minFollowAnchor = &lo.transform();
    camera->transform().SetPosition({100, 100, 0});
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
    EXPECT_EQ(CameraAt(), (Vector3{100, 100, 0}));
}

TEST_F(CameraControllerTest, EdgesOutsideTheRectangleArePushedBackInOneFrame) {
    Anchor(0, 0, 40, 30);
    runtime.Frame();
    ASSERT_FLOAT_EQ(camera->orthographicSize(), 8);
    // Left edge 1 unit left of min.x, top edge 2 units above max.y.
    camera->transform().SetPosition({14.2222f - 1, 30 - 8 + 2, 0});
    runtime.Frame();
    EXPECT_NEAR(CameraAt().x, 14.2222f, 1e-3);
    EXPECT_NEAR(CameraAt().y, 22, 1e-3);
    // The right and bottom edges likewise.
    camera->transform().SetPosition({40 - 14.2222f + 3, 8 - 4, 0});
    runtime.Frame();
    EXPECT_NEAR(CameraAt().x, 40 - 14.2222f, 1e-3);
    EXPECT_NEAR(CameraAt().y, 8, 1e-3);
}

TEST_F(CameraControllerTest, AnchorsCloserThanTheViewCentreTheCameraWhateverTheTargetDoes) {
    Anchor(0, 0, 40, 30);
    controller->followTarget = &target->transform();
    runtime.Frame();
    // Moved together at run time: narrower than the view now, and the first frame's size is not revisited.
    controller->minFollowAnchor->SetPosition({10, 0, 0});
    controller->maxFollowAnchor->SetPosition({16, 30, 0});
    // Targets to the left, inside and to the right would pull the camera different ways if
    // following had the last word.
    for (float x : {-50.0f, 0.0f, 80.0f}) {
        target->transform().SetPosition({x, 15, 0});
        runtime.Frame();
        EXPECT_FLOAT_EQ(CameraAt().x, 13);
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
}

TEST_F(CameraControllerTest, FollowingClosesTheGapByDeltaTimeTimesSpeedAndNeverPassesIt) {
    controller->followTarget = &target->transform();
    controller->followOffset = {0, 1, -10};
    target->transform().SetPosition({100, 0, 0});
    runtime.Frame();
    // The default follow speed of 5 times a frame of 1/60 s: a twelfth of the gap is closed in a
    // frame. No anchors are set, so nothing else moves the camera.
    const float t = 5.0f / 60;
    EXPECT_NEAR(CameraAt().x, 100 * t, 1e-3);
    EXPECT_NEAR(CameraAt().z, -10 * t, 1e-4) << "all three axes move";
    float gap = 100 - CameraAt().x;
    for (int i = 0; i < 120; ++i) {
        runtime.Frame();
        const float next = 100 - CameraAt().x;
        // What remains is eleven twelfths of the gap before, so it shrinks without changing sign;
        // a negative gap would mean the camera had passed its goal.
        ASSERT_NEAR(next, gap * (1 - t), 1e-3);
        ASSERT_GE(next, 0);
        gap = next;
    }

    Time::SetTimeScale(0);
    target->transform().SetPosition({-100, 0, 0});
    const Vector3 stopped = CameraAt();
    runtime.RunFrames(10);
    EXPECT_EQ(CameraAt(), stopped) << "no scaled time, no following";
    Time::SetTimeScale(1);
    // 0.25 s times 5 is 1.25. The fraction is held at 1, so the camera lands exactly on the goal
    // instead of a quarter of the way beyond it.
    runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.25));
    runtime.Frame();
    EXPECT_EQ(CameraAt(), (Vector3{-100, 1, -10})) << "a frame longer than 0.2 s lands on the goal";
}

TEST_F(CameraControllerTest, DisableLeavesTheCameraWhereItIs) {
    controller->followTarget = &target->transform();
    target->transform().SetPosition({10, 0, 0});
    // After five frames the camera is still on its way, so both the rest of this move and the
    // target's later one would show if following went on.
    runtime.RunFrames(5);
    const Vector3 at = CameraAt();
    controller->Disable();
    target->transform().SetPosition({-30, 0, 0});
    runtime.RunFrames(30);
    EXPECT_EQ(CameraAt(), at);
    EXPECT_FALSE(controller->enabled());
}

TEST_F(CameraControllerTest, TheFollowTargetPropertyAndAGoneTarget) {
    EXPECT_EQ(controller->FollowTarget(), nullptr);
    controller->SetFollowTarget(target);
    EXPECT_EQ(controller->FollowTarget(), target);
    controller->SetFollowTarget(nullptr);
    EXPECT_EQ(controller->FollowTarget(), target) << "writing no object leaves the target";

    // The rectangle is 40 x 20 and the view 28.4 x 16, so the size stays 8 and there is room to
    // follow until an edge is reached.
    Anchor(-20, -10, 20, 10);
    target->transform().SetPosition({50, 0, 0});
    runtime.RunFrames(30);
    EXPECT_NEAR(CameraAt().x, 20 - 14.2222f, 1e-3) << "the view stops at the right anchor";
    Destroy(target);
    // The destroyed target is gone after this frame, and the property must then report null rather
    // than the old object.
    runtime.Frame();
    EXPECT_EQ(controller->FollowTarget(), nullptr);
    camera->transform().SetPosition({-30, 0, 0});
    runtime.Frame();
    EXPECT_NEAR(CameraAt().x, -20 + 14.2222f, 1e-3) << "fitting goes on without a target";
}

TEST_F(CameraControllerTest, SceneDataWiresTargetAnchorsAndTheOperations) {
    // The loader finds components by their registered names, so both sets of types must be
    // registered before the scene is read.
    Mechanics::RegisterMechanicsTypes(TypeRegistry::Global());
    RegisterRenderTypes(TypeRegistry::Global());
    ASSERT_THAT(LoadInlineScene(runtime, "Camera", R"({"objects": [
      {"name": "Rig", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"component": "Camera", "orthographicSize": 8},
        {"component": "Game.Control.CameraController", "followTarget": {"ref": "Bird"}, "followSpeed": 60,
         "minFollowAnchor": {"ref": "Bounds/Min"}, "maxFollowAnchor": {"ref": "Bounds/Max"}}]},
      {"name": "Bird", "position": [3, 2, 0]},
      {"name": "Other", "position": [-3, -2, 0]},
      {"name": "Bounds", "children": [{"name": "Min", "position": [-50, -50, 0]},
                                      {"name": "Max", "position": [50, 50, 0]}]}]})"),
                ::testing::IsEmpty());
    auto* rig = runtime.scenes().FindObject("Rig");
    auto* c = rig->GetComponent<CameraController>();
    EXPECT_EQ(c->FollowTarget(), runtime.scenes().FindObject("Bird"));
    EXPECT_FLOAT_EQ(c->followSpeed, 60);
    runtime.Frame();
    // The data gives no offset, so the goal is the bird's own position and z moves from -10 to 0
    // too. The bounds are wide enough not to interfere.
    EXPECT_EQ(rig->transform().position(), (Vector3{3, 2, 0})) << "a speed of 60 per second reaches the goal in one frame";
    c->SetFollowTarget(runtime.scenes().FindObject("Other"));
    runtime.Frame();
    EXPECT_EQ(rig->transform().position(), (Vector3{-3, -2, 0}));
}

// A level laid out for a 9:16 phone: on a taller phone the view widens to the same width and rests on the level's
// floor, on a wider screen it keeps its height; a resize (a turned phone, a dragged window) refits from the size
// the scene configured.
TEST_F(CameraControllerTest, TheViewRefitsWhenTheScreenChangesAndKeepsTheLevelsWidthOnTallPhones) {
    // The screen in pixels, then the expected size, half width and bottom edge of the view.
    struct Case {
        int width, height;
        float size, halfWidth, bottom;
    };
    controller->referenceAspect = 0.5625f;
    // The level is 9 wide and 16 high. At the reference aspect a size of 8 gives a half width of 8
    // * 0.5625 = 4.5, so the view covers it exactly.
    Anchor(-4.5f, -2, 4.5f, 14);
    Screen& screen = *runtime.Service<Screen>();
    screen.SetSize(1080, 1920);
    controller->Start();
    // At 1080 x 2400 the aspect is 0.45, and keeping the half width of 4.5 needs a size of 4.5 /
    // 0.45 = 10. At 1536 x 2048 it is 0.75: a size of 8 would show a half width of 6, so the
    // anchors shrink it to 6. The last case repeats the first and must return to 8, which
    // refitting from the previous size of 6 would not give.
    for (const Case& c : {Case{1080, 1920, 8, 4.5f, -2}, Case{1080, 2400, 10, 4.5f, -2}, Case{1536, 2048, 6, 4.5f, -2},
                          Case{1080, 1920, 8, 4.5f, -2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        screen.SetSize(c.width, c.height);
        // Starting below the level makes the fit push upwards. On the tall phone the view is 20
        // high against 16 for the level, and its bottom edge must still rest on -2 instead of the
        // view being centred.
        camera->transform().SetPosition({0, -20, 0});
        runtime.Frame();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-3f);
        EXPECT_NEAR(camera->orthographicSize() * float(c.width) / float(c.height), c.halfWidth, 1e-3f);
        EXPECT_NEAR(CameraAt().y - camera->orthographicSize(), c.bottom, 1e-3f) << "the view's bottom edge, pushed up from below";
    }
}

} // namespace
