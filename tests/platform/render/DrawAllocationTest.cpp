// SPDX-License-Identifier: MIT
// Steady frames draw into memory the earlier frames left: shapes, lines, sprites and the UI allocate nothing.
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

class DrawAllocationTest : public RuntimeTest {
protected:
    DrawAllocationTest() { Screen::SetSize(200, 400); }
    ~DrawAllocationTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_F(DrawAllocationTest, AWarmFrameOfShapesLinesAndUiAllocatesNothing) {
    std::string error;
    auto renderer = SdlRenderer::CreateHeadless(200, 400, error);
    ASSERT_TRUE(renderer) << error;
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
        b.AddComponent<RectTransform>().SetSizeDelta({80, 50});
        b.AddComponent<Image>();
        runtime.CreateObject("Label", &b).AddComponent<Text>().SetText("Go");
    }
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    if (!Perch::AllocationCountAvailable()) GTEST_SKIP() << "allocations are not counted in this build";
    const uint64_t before = Perch::AllocationCount();
    for (int i = 0; i < 10; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(Perch::AllocationCount() - before, 0u);
}

} // namespace
} // namespace Engine::Testing
