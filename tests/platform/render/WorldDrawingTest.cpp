// SPDX-License-Identifier: MIT
// The world as a camera shows it: where sprites and shapes land in pixels, in which order, through which passes.
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScaledSprites.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/Pixels.h"
#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

Uint8 Channel(float v) { return Uint8(std::lround(v * 255)); }

// A solid square image of side pixels; left columns in left, the rest in right.
std::shared_ptr<Sprite> Square(int side, Color left, Color right, float pixelsPerUnit) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    auto map = [s](Color c) { return SDL_MapRGBA(s->format, Channel(c.r), Channel(c.g), Channel(c.b), 255); };
    SDL_FillRect(s, nullptr, map(left));
    const SDL_Rect half{side / 2, 0, side - side / 2, side};
    SDL_FillRect(s, &half, map(right));
    auto sprite = std::make_shared<Sprite>(s, "code");
    sprite->SetPlacement(pixelsPerUnit, {0.5f, 0.5f});
    return sprite;
}

/// A 200 x 400 screen drawn headless; the main camera at the origin shows 5 x 10 world units, 40 pixels each, so
/// world (x, y) is pixel (100 + 40 x, 200 - 40 y) from the top-left.
class WorldDrawingTest : public RuntimeTest {
protected:
    WorldDrawingTest() {
        runtime.Provide(std::make_unique<Screen>(200, 400));
        std::vector<ContentProblem> problems;
        renderer = SdlRenderer::CreateHeadless(200, 400, problems);
        EXPECT_TRUE(renderer) << ProblemLines(problems);
        SceneObject& o = runtime.CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer& Place(const std::string& name, Vector3 at, std::shared_ptr<Sprite> sprite, SceneObject* parent = nullptr) {
        SceneObject& o = runtime.CreateObject(name, parent);
        o.transform().SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(std::move(sprite));
        return r;
    }

    SDL_Surface* Frame() {
        renderer->Draw(runtime.scenes());
        return renderer->Capture();
    }
    Rgb At(int x, int y) {
        SDL_Surface* f = Frame();
        const Rgb p = PixelAt(f, x, y);
        SDL_FreeSurface(f);
        return p;
    }

    std::unique_ptr<SdlRenderer> renderer;
    Camera* camera = nullptr;
};

TEST_F(WorldDrawingTest, ASpriteLandsOnThePixelsOfItsWorldPlace) {
    // A 1 x 1 unit white square at (1, 2): pixels x 120 to 159, y 100 to 139.
    Place("Block", {1, 2, 0}, Square(4, Color::White(), Color::White(), 4));
    SDL_Surface* f = Frame();
    EXPECT_EQ(BrightBounds(f).x, 120);
    EXPECT_EQ(BrightBounds(f).y, 100);
    EXPECT_EQ(BrightBounds(f).w, 40);
    EXPECT_EQ(BrightBounds(f).h, 40);
    SDL_FreeSurface(f);
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->WorldToScreenPoint({1, 2, 0}).x, 140);
    EXPECT_EQ(camera->WorldToScreenPoint({1, 2, 0}).y, 280);

    // Moving the camera moves the view; a smaller size zooms in about its centre.
    camera->transform().SetPosition({1, 2, -10});
    camera->SetOrthographicSize(2.5f);
    f = Frame();
    EXPECT_EQ(BrightBounds(f).x, 60);
    EXPECT_EQ(BrightBounds(f).w, 80);
    EXPECT_EQ(BrightBounds(f).y, 160);
    SDL_FreeSurface(f);
}

TEST_F(WorldDrawingTest, OneSpriteAtTwoSizesIsDrawnFromTwoCopiesOnTheSamePixels) {
    // The 4 x 4 pixel square at 1 unit (40 pixels) around (1, 2) and at 1.5 units (60 pixels) around (-1, -2):
    // together pixels x 30 to 159, y 100 to 309.
    const auto square = Square(4, Color::White(), Color::White(), 4);
    Place("Block", {1, 2, 0}, square);
    SpriteRenderer& large = Place("Large", {-1, -2, 0}, square);
    large.transform().SetLocalScale({1.5f, 1.5f, 1});
    const SDL_Rect expected{30, 100, 130, 210};
    for (int frame = 1; frame <= ScaledSprites::kFramesBeforeCopy + 1; ++frame) {
        SDL_Surface* f = Frame();
        const SDL_Rect bounds = BrightBounds(f);
        SDL_FreeSurface(f);
        EXPECT_EQ(bounds.x, expected.x) << "frame " << frame;
        EXPECT_EQ(bounds.y, expected.y) << "frame " << frame;
        EXPECT_EQ(bounds.w, expected.w) << "frame " << frame;
        EXPECT_EQ(bounds.h, expected.h) << "frame " << frame;
    }
    EXPECT_EQ(renderer->scaledSprites()->size(), 2u);

    // Moving by fractions of a pixel keeps the size, and so the copy.
    for (int i = 1; i <= 6; ++i) {
        large.transform().SetLocalPosition({-1 + 0.01f * float(i), -2, 0});
        SDL_FreeSurface(Frame());
        EXPECT_EQ(renderer->scaledSprites()->size(), 2u);
    }
}

TEST_F(WorldDrawingTest, SortingLayerThenOrderThenDistanceDecideWhatIsInFront) {
    auto red = Square(4, {1, 0, 0, 1}, {1, 0, 0, 1}, 4);
    auto blue = Square(4, {0, 0, 1, 1}, {0, 0, 1, 1}, 4);
    auto& a = Place("A", {0, 0, 0}, red);
    auto& b = Place("B", {0, 0, 0}, blue);
    // Same layer and order: later made draws on top.
    EXPECT_EQ(At(100, 200), (Rgb{0, 0, 255}));
    a.SetSortingOrder(1);
    EXPECT_EQ(At(100, 200), (Rgb{255, 0, 0}));
    b.SetSortingLayer(1);
    EXPECT_EQ(At(100, 200), (Rgb{0, 0, 255}));
    // Equal layer and order: the farther from the camera draws first.
    b.SetSortingLayer(0);
    a.SetSortingOrder(0);
    b.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(At(100, 200), (Rgb{255, 0, 0}));
}

TEST_F(WorldDrawingTest, AMirroredParentFlipsItsChildAndRotationTurnsIt) {
    // White on the left half, grey on the right, one unit wide.
    auto sprite = Square(8, Color::White(), {0.5f, 0.5f, 0.5f, 1}, 8);
    SceneObject& parent = runtime.CreateObject("Mirror");
    parent.transform().SetLocalScale({-1, 1, 1});
    Place("Child", {1, 0, 0}, sprite, &parent);
    // The child sits at world x = -1 (pixels 40 to 79) with its white half on the right.
    EXPECT_EQ(At(45, 200), (Rgb{128, 128, 128}));
    EXPECT_EQ(At(75, 200), kWhite);
    EXPECT_EQ(At(140, 200), kBackground);

    // Turned a half circle instead of mirrored: the same place, and the white half is on the right as well.
    parent.transform().SetLocalScale({1, 1, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 180});
    EXPECT_EQ(At(45, 200), (Rgb{128, 128, 128}));
    EXPECT_EQ(At(75, 200), kWhite);
    // flipX mirrors about the pivot too.
    parent.transform().SetLocalEulerAngles({0, 0, 0});
    auto* child = runtime.scenes().FindObject("Mirror/Child")->GetComponent<SpriteRenderer>();
    child->SetFlipX(true);
    EXPECT_EQ(At(125, 200), (Rgb{128, 128, 128}));
    EXPECT_EQ(At(155, 200), kWhite);
}

TEST_F(WorldDrawingTest, AShearedChildIsDrawnAsItsParallelogram) {
    SceneObject& parent = runtime.CreateObject("Stretch");
    parent.transform().SetLocalScale({2, 1, 1});
    Place("Child", {0, 0, 0}, Square(4, Color::White(), Color::White(), 4), &parent)
        .transform().SetLocalEulerAngles({0, 0, 45});
    SDL_Surface* f = Frame();
    const SDL_Rect b = BrightBounds(f);
    SDL_FreeSurface(f);
    // A unit square turned 45 degrees spans 1.414 units; the parent doubles that across.
    EXPECT_NEAR(b.w, 113, 3);
    EXPECT_NEAR(b.h, 57, 3);
    EXPECT_EQ(At(100, 200), kWhite);
}

TEST_F(WorldDrawingTest, TheCullingMaskSkipsLayersAndCamerasDrawByDepthIntoTheirViewports) {
    Place("Block", {0, 0, 0}, Square(4, Color::White(), Color::White(), 4)).gameObject().SetLayer(8);
    EXPECT_EQ(At(100, 200), kWhite);
    camera->SetCullingMask(~(1u << 8));
    EXPECT_EQ(At(100, 200), kBackground);

    // A second camera over the bottom half, drawn after the first.
    SceneObject& o = runtime.CreateObject("Inset");
    o.transform().SetPosition({0, 0, -10});
    Camera& inset = o.AddComponent<Camera>();
    inset.SetViewport({0, 0, 1, 0.5f});
    inset.SetBackgroundColor({0, 1, 0, 1});
    inset.SetDepth(1);
    inset.SetOrthographicSize(1);
    EXPECT_EQ(At(100, 100), kBackground);
    // Its view is 1 x 2 units on 200 x 200 pixels: the unit block covers the middle 100 pixels.
    EXPECT_EQ(At(100, 300), kWhite);
    EXPECT_EQ(At(20, 300), (Rgb{0, 255, 0}));
    // Drawn before the main camera instead, the main camera's background covers it all.
    inset.SetDepth(-1);
    EXPECT_EQ(At(20, 300), kBackground);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(WorldDrawingTest, ShapesFillTheirOutlineAndOutlinesStrokeIt) {
    SceneObject& o = runtime.CreateObject("Disc");
    auto& disc = o.AddComponent<ShapeRenderer>();
    disc.SetShape(ShapeKind::Circle);
    disc.SetRadius(1);
    disc.SetFillColor({1, 0, 0, 1});
    disc.SetOutlineColor({0, 0, 1, 1});
    disc.SetOutlineWidth(0.25f);
    EXPECT_EQ(At(100, 200), (Rgb{255, 0, 0}));
    // The rim at radius 1 (40 pixels) is blue; the square's corner beyond the circle is background.
    EXPECT_EQ(At(140, 200), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(136, 164), kBackground);

    disc.SetShape(ShapeKind::Capsule);
    disc.SetSize({4, 2});
    disc.SetOutlineWidth(0);
    EXPECT_EQ(At(160, 200), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(178, 162), kBackground);

    disc.SetShape(ShapeKind::Polygon);
    disc.SetPoints({{0, 0}, {2, 0}, {0, 2}});
    EXPECT_EQ(At(110, 190), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(150, 150), kBackground);
}

// Turns every pixel's red and blue around.
class SwapRedBlue : public Component {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        destination = source;
        for (uint32_t& p : destination.pixels())
            p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
};

TEST_F(WorldDrawingTest, ACameraSendsItsFrameThroughItsMaterialAndItsObjectsPasses) {
    Place("Block", {0, 0, 0}, Square(4, {0.8f, 0.2f, 0.1f, 1}, {0.8f, 0.2f, 0.1f, 1}, 4));
    const Rgb plain = At(100, 200);
    EXPECT_EQ(plain, (Rgb{204, 51, 26}));

    auto material = std::make_shared<Material>();
    camera->SetMaterial(material);
    EXPECT_EQ(At(100, 200), plain) << "None leaves the frame as drawn";
    material->shader = MaterialShader::Grayscale;
    const Rgb grey = At(100, 200);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.r, 94, 2);
    material->shader = MaterialShader::ColorDiscretization;
    material->levels = 2;
    EXPECT_EQ(At(100, 200), (Rgb{255, 0, 0}));
    material->levels = 3;
    EXPECT_EQ(At(100, 200), (Rgb{255, 0, 0}));
    material->levels = 5;
    EXPECT_EQ(At(100, 200), (Rgb{191, 64, 0}));

    camera->SetMaterial(nullptr);
    camera->gameObject().AddComponent<SwapRedBlue>();
    EXPECT_EQ(At(100, 200), (Rgb{26, 51, 204}));
    // A disabled pass is skipped; the frame goes out as drawn.
    camera->GetComponent<SwapRedBlue>()->SetEnabled(false);
    EXPECT_EQ(At(100, 200), plain);
}

TEST_F(WorldDrawingTest, DebugLinesDrawOnlyWithDebugDrawingAndOnlyForTheirTime) {
    runtime.Provide(std::make_unique<Debug>());
    Debug::DrawLine({-2, 0, 0}, {2, 0, 0}, Color::White(), 1);
    EXPECT_EQ(At(100, 200), kBackground);
    EXPECT_EQ(Debug::lines().size(), 1u);
    Debug::SetDrawingEnabled(true);
    EXPECT_EQ(At(100, 200), kWhite);
    runtime.RunFrames(70);
    EXPECT_EQ(At(100, 200), kBackground);
    EXPECT_TRUE(Debug::lines().empty());
    // A line of no duration is shown in the frame that drew it only.
    Debug::DrawRay({0, -2, 0}, {0, 4, 0}, Color::White());
    EXPECT_EQ(At(100, 220), kWhite);
    runtime.Frame();
    EXPECT_EQ(At(100, 220), kBackground);
    Debug::SetDrawingEnabled(false);
}

} // namespace
} // namespace Engine::Testing
