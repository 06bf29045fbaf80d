// SPDX-License-Identifier: MIT
// Steady frames draw into memory the earlier frames left: shapes, lines, sprites, rigs and the UI allocate nothing.
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

// Sets up one scene, draws it until the renderer's caches are warm, then counts heap allocations
// over ten more draws and expects none. The counted stretch calls Draw and runs no runtime frame,
// so the result speaks for drawing and not for updates.
class DrawAllocationTest : public RuntimeTest {
protected:
    // The Screen gets the same 200 x 400 size as the renderer, so both describe one output.
    DrawAllocationTest() { runtime.Provide(std::make_unique<Screen>(200, 400)); }
};

TEST_F(DrawAllocationTest, AWarmFrameOfShapesLinesRigsAndUiAllocatesNothing) {
    std::vector<ContentProblem> problems;
    auto renderer = SdlRenderer::CreateHeadless(200, 400, problems);
    ASSERT_TRUE(renderer) << ProblemLines(problems);
    SceneObject& cam = runtime.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    for (ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Circle, ShapeKind::Capsule}) {
        auto& shape = runtime.CreateObject("Shape").AddComponent<ShapeRenderer>();
        shape.SetShape(kind);
        shape.SetOutlineWidth(0.1f);
    }
    auto& line = runtime.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPoints({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& row = runtime.CreateObject("Row", &canvas);
    row.AddComponent<RectTransform>().SetSizeDelta({200, 50});
    row.AddComponent<HorizontalLayoutGroup>();
    for (int i = 0; i < 2; ++i) {
        SceneObject& b = runtime.CreateObject("Button", &row);
        // Two buttons of 80 fit the row's 200, so the layout group has children to place, each
        // with an image and a text below it.
        b.AddComponent<RectTransform>().SetSizeDelta({80, 50});
        b.AddComponent<Image>();
        runtime.CreateObject("Label", &b).AddComponent<Text>().SetText("Go");
    }
    // A text too long for the string's own buffer: looking its block up must not copy it.
    runtime.CreateObject("Hint", &canvas).AddComponent<Text>().SetText("Tap the right half to hop right");
    auto sprite = std::make_shared<Sprite>(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), "code");
    auto rig = std::make_shared<SkeletonData>();
    rig->parts.push_back({"body", "", sprite, {0, 0}, 0, {1, 1}, Color::White()});
    rig->parts.push_back({"wing", "body", sprite, {0.1f, 0}, 0, {1, 1}, Color::White()});
    // Keys are pairs of time and value: the wing turns to 40 at 0.5 and back to 0 at 1, while its
    // alpha falls to 0.5.
    rig->animations.push_back({"flap", 1, {{"wing", SkeletonChannel::Rotation, {{0, 0}, {0.5f, 40}, {1, 0}}},
                                           {"wing", SkeletonChannel::Alpha, {{0, 1}, {1, 0.5f}}}}});
    auto& bird = runtime.CreateObject("Bird").AddComponent<SkeletonAnimation>();
    bird.SetSkeletonData(rig);
    bird.SetAnimationName("flap");
    // The first draws may allocate as they render text, make scaled copies and grow buffers. A
    // scaled copy waits until its size has held for some frames, hence more than one draw.
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    // Without a working counter the difference below would prove nothing. Skipping this late still
    // has the scene drawn three times in such a build.
    if (!Perch::AllocationCountAvailable()) GTEST_SKIP() << "allocations are not counted in this build";
    const uint64_t before = Perch::AllocationCount();
    for (int i = 0; i < 10; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(Perch::AllocationCount() - before, 0u);
}

} // namespace
} // namespace Engine::Testing
