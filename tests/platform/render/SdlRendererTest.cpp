// SPDX-License-Identifier: MIT
#include "platform/render/SdlRenderer.h"
#include "platform/render/Screen.h"

#include "core/log/Log.h"
#include "platform/render/ScaledSprites.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteImage.h"
#include "platform/render/TextCache.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "support/Pixels.h"
#include "support/Recorder.h"
#include "support/UiBuilder.h"

namespace Engine::Testing {
namespace {

// Lays out UI elements on a canvas, has the renderer draw them and reads pixels, text bounds and
// cache sizes back. The canvas is 1080 x 1920 with y up and the headless image half that with y
// down, so canvas (X, Y) is image (X / 2, 960 - Y / 2). A call to DrawnAt or DrawnTextBounds draws
// a whole new frame, which also ages the renderer's caches, so the number and order of draws
// matter in the tests on text and scaled copies.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgb kRedPixel{255, 0, 0};
constexpr Rgb kBluePixel{0, 0, 255};
constexpr Rgb kBlackPixel{0, 0, 0};

/// A 540 x 960 headless image (half the 1080 x 1920 canvas) over a black background.
class SdlRendererTest : public RuntimeTest {
protected:
    // EXPECT is used because gtest's ASSERT macros cannot return from a constructor. Clearing to
    // black makes an undrawn pixel read as (0, 0, 0).
    SdlRendererTest() {
        std::vector<ContentProblem> problems;
        renderer = SdlRenderer::CreateHeadless(540, 960, problems);
        EXPECT_TRUE(renderer) << ProblemLines(problems);
        renderer->SetClearColor(Color::Black());
    }

    // The placement gives the lower-left corner and the size in canvas units, counted from the
    // parent.
    Image& Block(const std::string& name, SceneObject& parent, const Placement& p, Color c) {
        Image& image = *ui.MakeImage(name, parent, p).gameObject().GetComponent<Image>();
        image.SetColor(c);
        return image;
    }

    // The font size is in canvas units, so 100 comes out as 50 image pixels. Tests that use this
    // first check that a font can be found.
    Text& Label(const std::string& name, const Placement& p, const std::string& s, int size, TextAnchor a) {
        Text& text = ui.MakeElement(name, canvas.gameObject(), p).gameObject().AddComponent<Text>();
        text.SetText(s);
        text.SetFontSize(size);
        text.SetAlignment(a);
        return text;
    }

    /// Draws a frame and answers its pixel at (x, y) of the image.
    Rgb DrawnAt(int x, int y) {
        renderer->Draw(runtime.scenes());
        SDL_Surface* frame = renderer->Capture();
        const Rgb p = PixelAt(frame, x, y);
        SDL_FreeSurface(frame);
        return p;
    }

    // Draws a frame and finds the text by its brightness against black. This needs light text and
    // nothing else bright on the canvas; with no bright pixel the width is 0.
    SDL_Rect DrawnTextBounds() {
        renderer->Draw(runtime.scenes());
        SDL_Surface* frame = renderer->Capture();
        const SDL_Rect r = BrightBounds(frame);
        SDL_FreeSurface(frame);
        return r;
    }

    // Members are initialised in the order they stand: the builder needs the runtime of the base
    // class, and the canvas needs the builder.
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, ImagesFillTheirRectangleScaledIntoTheImageWithYUp) {
    // Canvas (100, 200) to (500, 500) is image x 50 to 250, y 710 to 860 from the top.
    Block("Red", canvas.gameObject(), At(100, 200, 400, 300), kRed);
    EXPECT_EQ(DrawnAt(150, 785), (Rgb{255, 0, 0}));
    // These two are the rectangle's first and last pixel; the three after them lie one step
    // outside its left, bottom and top edges.
    EXPECT_EQ(DrawnAt(50, 710), (Rgb{255, 0, 0}));
    EXPECT_EQ(DrawnAt(249, 859), (Rgb{255, 0, 0}));
    EXPECT_EQ(DrawnAt(49, 785), (Rgb{0, 0, 0}));
    EXPECT_EQ(DrawnAt(150, 860), (Rgb{0, 0, 0}));
    EXPECT_EQ(DrawnAt(150, 709), (Rgb{0, 0, 0}));
}

TEST_F(SdlRendererTest, WhatIsDrawnOnTopIsWhatThePointerHits) {
    Image& red = Block("Red", canvas.gameObject(), At(100, 200, 400, 300), kRed);
    Image& child = Block("Child", red.gameObject(), At(0, 0, 100, 100), Color(0, 1, 0));
    // A later root canvas of higher order comes in front though made after; a hidden graphic draws nothing.
    Canvas& front = ui.MakeCanvas("Front");
    front.SetSortingOrder(1);
    Image& blue = Block("Blue", front.gameObject(), At(300, 200, 400, 300), kBlue);
    // Made last on the first canvas and as large as it, this would turn the pixel at (10, 10)
    // white if it were drawn.
    Image& hidden = Block("Hidden", canvas.gameObject(), At(0, 0, 1080, 1920), Color::White());
    hidden.gameObject().SetActive(false);

    EXPECT_EQ(DrawnAt(100, 785), (Rgb{255, 0, 0}));
    // Pixels are paired with their canvas points: image (100, 785) is canvas (2 * 100, 2 * (960 -
    // 785)) = (200, 350).
    EXPECT_EQ(GraphicRaycaster::Raycast(runtime.scenes(), {200, 350}), &red);
    EXPECT_EQ(DrawnAt(200, 785), (Rgb{0, 0, 255}));
    EXPECT_EQ(GraphicRaycaster::Raycast(runtime.scenes(), {400, 350}), &blue);
    EXPECT_EQ(DrawnAt(75, 835), (Rgb{0, 255, 0}));
    EXPECT_EQ(GraphicRaycaster::Raycast(runtime.scenes(), {150, 250}), &child);
    EXPECT_EQ(DrawnAt(10, 10), (Rgb{0, 0, 0}));
}

TEST_F(SdlRendererTest, TranslucentColoursBlendAndSpritesAreTinted) {
    Block("Grey", canvas.gameObject(), At(0, 0, 200, 200), Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(DrawnAt(50, 910).r, 128, 1);

    // A 2 x 2 sprite: white on the left column, black on the right, stretched over 400 x 400 and tinted red.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 255, 255, 255));
    SDL_Rect right{1, 0, 1, 2};
    SDL_FillRect(pixels, &right, SDL_MapRGB(pixels->format, 0, 0, 0));
    Image& sprite = Block("Sprite", canvas.gameObject(), At(400, 400, 400, 400), kRed);
    sprite.SetSprite(std::make_shared<Sprite>(pixels, "code"));
    // The sprite covers image x 200 to 399. Tinting multiplies: white times red is red, and black
    // stays black. Both samples lie near the outer edges, clear of any blend between the columns.
    EXPECT_EQ(DrawnAt(210, 660), (Rgb{255, 0, 0}));
    EXPECT_EQ(DrawnAt(390, 660), (Rgb{0, 0, 0}));

    // A new sprite in the same image draws its own pixels, not the texture of the old one.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, SDL_MapRGB(green->format, 0, 255, 0));
    // The red tint has to go, since green times red would come out black.
    sprite.SetColor(Color::White());
    sprite.SetSprite(std::make_shared<Sprite>(green, "code"));
    EXPECT_EQ(DrawnAt(390, 660), (Rgb{0, 255, 0}));
}

// A w x h image of one colour, with a transparent border of border pixels whose colour is black.
std::shared_ptr<Sprite> Framed(int w, int h, int border, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // A 50 x 50 image with a border of 10 keeps a 30 x 30 block at (10, 10). The Sprite takes the
    // surface over, so no caller frees it.
    const SDL_Rect inside{border, border, w - 2 * border, h - 2 * border};
    SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, r, g, b, 255));
    return std::make_shared<Sprite>(s, "code");
}

TEST_F(SdlRendererTest, AScaledImageIsDrawnFromASmoothCopyAtItsWholePixels) {
    ASSERT_NE(renderer->scaledSprites(), nullptr);
    // 100 x 100 pixels, red on the left half and blue on the right, drawn over 200 x 200 output pixels
    // (x 100 to 299, y 560 to 759).
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 255, 0, 0));
    const SDL_Rect rightHalf{50, 0, 50, 100};
    SDL_FillRect(pixels, &rightHalf, SDL_MapRGB(pixels->format, 0, 0, 255));
    const auto sprite = std::make_shared<Sprite>(pixels, "code");
    Image& image = Block("Halves", canvas.gameObject(), At(200, 400, 400, 400), Color::White());
    image.SetSprite(sprite);
    // A copy is made once a size has held for a few frames, so a single draw would not be enough.
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->scaledSprites()->size(), 1u);

    SDL_Surface* frame = renderer->Capture();
    // Red is checked up to x 196 and blue from 203, leaving the few pixels around the middle at
    // 200 to the filter. The black points lie one pixel outside each edge.
    struct Case {
        int x, y;
        Rgb expected;
    } cases[] = {{100, 560, kRedPixel},  {150, 660, kRedPixel},   {196, 759, kRedPixel},   {203, 560, kBluePixel},
                 {299, 759, kBluePixel}, {250, 660, kBluePixel},  {99, 660, kBlackPixel},  {300, 660, kBlackPixel},
                 {150, 559, kBlackPixel}, {150, 760, kBlackPixel}};
    for (const Case& c : cases) EXPECT_EQ(PixelAt(frame, c.x, c.y), c.expected) << c.x << ", " << c.y;
    // Filtered, not repeated: the pixels either side of the middle are a mix of both halves.
    const Rgb left = PixelAt(frame, 199, 660), right = PixelAt(frame, 200, 660);
    EXPECT_GT(left.r, left.b);
    EXPECT_GT(left.b, 0);
    EXPECT_GT(right.b, right.r);
    EXPECT_GT(right.r, 0);
    SDL_FreeSurface(frame);

    // A second image of the same sprite at another size keeps a copy of its own.
    Block("Small", canvas.gameObject(), At(800, 0, 160, 160), Color::White()).SetSprite(sprite);
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->scaledSprites()->size(), 2u);
    EXPECT_EQ(DrawnAt(420, 920), kRedPixel);
    EXPECT_EQ(DrawnAt(460, 920), kBluePixel);
    // Once hidden, the large image no longer asks for its copy. One draw more than the idle limit
    // sees that copy dropped, while the small one is still drawn and stays.
    image.gameObject().SetActive(false);
    for (int i = 0; i <= ScaledSprites::kIdleFrames; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->scaledSprites()->size(), 1u);
}

TEST_F(SdlRendererTest, ScaledEdgesKeepTheirColourAndANewImageDrawsItsOwnPixels) {
    // White inside a transparent black border, scaled up fourfold over a white block: filtering must not bring the
    // border's black into the edge.
    Block("White", canvas.gameObject(), At(0, 0, 1080, 1920), Color::White());
    Image& image = Block("Framed", canvas.gameObject(), At(200, 400, 400, 400), Color::White());
    // The 10 pixel border becomes 40 image pixels. Row 660 crosses from the white block into the
    // sprite's own white and out again, and both joins must stay white.
    image.SetSprite(Framed(50, 50, 10, 255, 255, 255));
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    SDL_Surface* frame = renderer->Capture();
    // (SDL's blending rounds a level or two down; black pulled in would show as grey, about 190 halfway.)
    for (int x = 100; x < 300; ++x) {
        const Rgb p = PixelAt(frame, x, 660);
        EXPECT_GE(std::min({p.r, p.g, p.b}), 250) << x << ": " << p;
    }
    SDL_FreeSurface(frame);

    // The old image is freed just before the new one is made, which then usually takes its address.
    const SDL_Surface* old = image.sprite()->surface();
    // Dropping the old sprite first frees its memory for the new one. A cache that knew images by
    // address alone would then show the old white one.
    image.SetSprite(nullptr);
    image.SetSprite(Framed(50, 50, 10, 0, 255, 0));
    // Reuse is up to the allocator, so its absence prints a note and does not fail the test.
    if (image.sprite()->surface() != old) std::cerr << "(the new image did not take the old one's address)\n";
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(DrawnAt(200, 660), (Rgb{0, 255, 0}));
}

TEST_F(SdlRendererTest, TextDrawsInItsColourAtItsAlignmentAndScaledSize) {
    ASSERT_TRUE(TextCache::FindFont()) << "fonts-dejavu-core is not installed";
    // A box over the top-left quarter of the canvas: image (0, 0) to (270, 480).
    Text& text = Label("Label", At(0, 960, 540, 960), "Hi", 100, TextAnchor::UpperLeft);
    SDL_Rect r = DrawnTextBounds();
    ASSERT_GT(r.w, 0);
    EXPECT_LT(r.x, 20);
    EXPECT_LT(r.y, 40);
    // 100 canvas pixels are 50 image pixels: the capital H stands about 36 high.
    EXPECT_GT(r.h, 28);
    EXPECT_LT(r.h, 45);
    const int height = r.h;

    text.SetAlignment(TextAnchor::LowerRight);
    r = DrawnTextBounds();
    EXPECT_GT(r.x + r.w, 250);
    EXPECT_LE(r.x + r.w, 270);
    EXPECT_GT(r.y + r.h, 450);
    EXPECT_LE(r.y + r.h, 480);

    text.SetAlignment(TextAnchor::MiddleCenter);
    r = DrawnTextBounds();
    EXPECT_NEAR(r.x + r.w / 2, 135, 6);
    EXPECT_NEAR(r.y + r.h / 2, 240, 6);

    text.SetFontSize(200);
    EXPECT_NEAR(DrawnTextBounds().h, 2 * height, 3);

    text.SetColor(Color(0, 0, 0, 1));
    EXPECT_EQ(DrawnTextBounds().w, 0);
}

TEST_F(SdlRendererTest, UnchangedTextIsRenderedOnceAndUnusedTextIsDropped) {
    ASSERT_TRUE(TextCache::FindFont()) << "fonts-dejavu-core is not installed";
    Text& score = Label("Score", At(0, 0, 1080, 200), "Worms: 1", 56, TextAnchor::MiddleCenter);
    Label("Title", At(0, 1720, 1080, 200), "Perch", 96, TextAnchor::MiddleCenter);
    // The render count is a running total: three draws of two texts make 2, the new score makes 3,
    // and drawing it again adds nothing.
    for (int i = 0; i < 3; ++i) renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->textCache().renderCount(), 2);

    score.SetText("Worms: 2");
    renderer->Draw(runtime.scenes());
    renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->textCache().renderCount(), 3);
    EXPECT_EQ(renderer->textCache().size(), 2u);

    score.gameObject().SetActive(false);
    renderer->Draw(runtime.scenes());
    EXPECT_EQ(renderer->textCache().size(), 1u);
}

// A PNG file of one colour, written as the art scripts write them.
std::filesystem::path WritePng(const std::string& name, Uint32 argb) {
    // The process id keeps runs side by side from sharing a file. The caller removes the file.
    const auto file = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
}

TEST_F(SdlRendererTest, AnImageLoadedForPlayIsDecodedByTheFrameThatFirstDrawsItAndShowsInThatFrame) {
    const auto file = WritePng("perch-deferred", 0xFF00FF00);
    std::vector<ContentProblem> problems;
    auto sprite = Sprite::Load(file.string(), problems);
    ASSERT_TRUE(sprite) << ProblemLines(problems);
    EXPECT_FALSE(sprite->image()->decoded()) << "a load reads the header only";
    EXPECT_EQ(sprite->width(), 8);
    EXPECT_EQ(sprite->height(), 6);
    Block("Picture", canvas.gameObject(), At(100, 200, 400, 300), Color::White()).SetSprite(sprite);
    EXPECT_EQ(DrawnAt(150, 785), (Rgb{0, 255, 0}));
    EXPECT_TRUE(sprite->image()->decoded());
    std::filesystem::remove(file);
}

TEST_F(SdlRendererTest, AnImageWhoseBodyCannotBeDecodedDrawsNothingAndIsReportedOnceByItsFile) {
    const auto file = WritePng("perch-damaged", 0xFFFF0000);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The header stays whole; the compressed pixels do not.
    const auto idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A PNG chunk's data follows its four-letter type, so the eight flipped bytes are the first of
    // the compressed stream. The size test stops the loop at the end of the file.
    for (size_t i = idat + 4; i < idat + 12 && i < bytes.size(); ++i) bytes[i] = char(~bytes[i]);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    std::vector<ContentProblem> problems;
    auto sprite = Sprite::Load(file.string(), problems);
    ASSERT_TRUE(sprite) << "play defers the body: " << ProblemLines(problems);
    // The third argument asks for decoding at once. The deferred load above adds no problem, so
    // the list ends up holding this load's one.
    EXPECT_FALSE(Sprite::Load(file.string(), problems, true)) << "decoding now finds the fault";
    EXPECT_NE(ProblemLines(problems).find("cannot decode image"), std::string::npos) << ProblemLines(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, file.string()) << "the decoder's fault names the file it could not decode";

    // Forgets what was logged so far, so that the one error counted below comes from the two
    // draws: the second must not report it again.
    log.Clear();
    Block("Picture", canvas.gameObject(), At(100, 200, 400, 300), Color::White()).SetSprite(sprite);
    EXPECT_EQ(DrawnAt(150, 785), (Rgb{0, 0, 0}));
    EXPECT_EQ(DrawnAt(150, 785), (Rgb{0, 0, 0}));
    const std::vector<std::string> errors = log.Texts(LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(file.string() + ": cannot decode image")) << errors[0];
    std::filesystem::remove(file);
}

TEST_F(SdlRendererTest, TheFrameDrawnAtTheRenderStepIsWrittenAsAPng) {
    Block("Red", canvas.gameObject(), At(100, 200, 400, 300), kRed);
    // From here the runtime owns the renderer and the fixture's pointer is null, so DrawnAt cannot
    // be used; runtime.Frame does the drawing.
    SdlRenderer& service = runtime.Provide(std::move(renderer));
    runtime.Frame();

    const auto file = std::filesystem::temp_directory_path() / ("perch-shot-" + std::to_string(getpid()) + ".png");
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(service.SaveScreenshot(file, problems)) << ProblemLines(problems);
    SDL_Surface* png = IMG_Load(file.c_str());
    // The image is in memory by now, so the file is removed before a failed check can end the
    // test.
    std::filesystem::remove(file);
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    EXPECT_EQ(PixelAt(png, 150, 785), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(png, 10, 10), (Rgb{0, 0, 0}));
    SDL_FreeSurface(png);

    ASSERT_FALSE(service.SaveScreenshot("/nonexistent-dir/shot.png", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "/nonexistent-dir/shot.png");
    EXPECT_NE(problems[0].ToString().find("/nonexistent-dir/shot.png"), std::string::npos) << problems[0].ToString();
}

TEST_F(SdlRendererTest, AWindowDrawsTheSameWayAndMapsItsPointsThroughTheLetterbox) {
    // SDL's dummy driver needs no display. The variable is read when video starts, so it must be
    // set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    runtime.Provide(std::make_unique<Screen>());
    std::vector<ContentProblem> problems;
    auto window = SdlRenderer::OpenWindow("test", 270, 480, problems);
    ASSERT_TRUE(window) << ProblemLines(problems);
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(window->outputSize(), Vector2(270, 480));
    window->SetClearColor(Color::Black());
    Block("Red", canvas.gameObject(), At(100, 200, 400, 300), kRed);
    window->Draw(runtime.scenes());
    SDL_Surface* frame = window->Capture();
    ASSERT_TRUE(frame) << SDL_GetError();
    // The window is a quarter of the canvas in each direction: red covers x 25 to 124 and y 355 to
    // 429.
    EXPECT_EQ(PixelAt(frame, 75, 392), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 10, 10), (Rgb{0, 0, 0}));
    SDL_FreeSurface(frame);

    // The pixel's centre is what gets mapped: (75 + 0.5) * 4 = 302 and 1920 - (392 + 0.5) * 4 =
    // 350.
    const Vector2 p = window->WindowToScreen({75, 392}, {1080, 1920});
    EXPECT_NEAR(p.x, 302, 1e-3);
    EXPECT_NEAR(p.y, 350, 1e-3);

    // The screen follows a resize as it arrives, before anything is drawn at the new size.
    SDL_SetWindowSize(window->window(), 360, 400);
    // Pumping is enough to deliver the new size; no event is taken from the queue here and no
    // frame is drawn.
    SDL_PumpEvents();
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 400);
}

// One side of zero is enough to be refused: the result is null and the reason goes into the
// problem list.
TEST(SdlRendererCreateTest, AnEmptyImageIsRefused) {
    std::vector<ContentProblem> problems;
    EXPECT_EQ(SdlRenderer::CreateHeadless(0, 960, problems), nullptr);
    EXPECT_FALSE(problems.empty());
}

} // namespace
} // namespace Engine::Testing
