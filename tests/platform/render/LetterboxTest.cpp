// SPDX-License-Identifier: MIT
#include "platform/render/Letterbox.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr Vector2 kPortrait{1080, 1920};

struct PointerCase {
    const char* what;
    Vector2 output;
    Vector2 pixel;
    Vector2 expected;
};

TEST(LetterboxTest, OutputPixelsMapToScreenPointsWithYUp) {
    const PointerCase cases[] = {
        // Half size, no bars: each output pixel covers two screen pixels; the top row is the screen's top.
        {"half, top-left", {540, 960}, {0, 0}, {1, 1919}},
        {"half, bottom-right", {540, 960}, {539, 959}, {1079, 1}},
        {"half, centre", {540, 960}, {270, 480}, {541, 959}},
        {"same size", {1080, 1920}, {100, 1820}, {100.5f, 99.5f}},
        // A square output: scale 0.5625, bars of 236.25 pixels left and right.
        {"square, screen's left edge", {1080, 1080}, {236.25f, 539.5f}, {0.8888889f, 960}},
        {"square, left bar", {1080, 1080}, {100, 540}, {-241.3333f, 959.1111f}},
        {"square, right bar", {1080, 1080}, {900, 540}, {1180.8889f, 959.1111f}},
        // A tall output: scale 0.5 by width, bars of 40 pixels above and below.
        {"tall, top bar", {540, 1040}, {270, 10}, {541, 1979}},
        {"tall, screen's bottom row", {540, 1040}, {270, 999}, {541, 1}},
    };
    for (const auto& c : cases) {
        const Vector2 p = Letterbox(kPortrait, c.output).ToScreen(c.pixel);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.what;
    }
}

TEST(LetterboxTest, ScreenRectsMapToOutputRectsFromTheTop) {
    const Letterbox wide(kPortrait, {1920, 1080});
    EXPECT_FLOAT_EQ(wide.scale(), 0.5625f);
    EXPECT_FLOAT_EQ(wide.offset().x, (1920 - 607.5f) / 2);
    EXPECT_FLOAT_EQ(wide.offset().y, 0);
    // The screen's bottom strip lands at the output's bottom, its top strip at the top.
    EXPECT_EQ(Letterbox(kPortrait, {540, 960}).ToOutput({0, 0, 1080, 100}), (PixelRect{0, 910, 540, 50}));
    EXPECT_EQ(Letterbox(kPortrait, {540, 960}).ToOutput({0, 1820, 1080, 100}), (PixelRect{0, 0, 540, 50}));
    EXPECT_EQ(Letterbox(kPortrait, {540, 1040}).ToOutput({100, 200, 400, 300}), (PixelRect{50, 750, 200, 150}));

    // Mapping a rect's corner pixel back lands inside the rect.
    const Letterbox square(kPortrait, {1080, 1080});
    const Rect r{100, 200, 400, 300};
    const PixelRect out = square.ToOutput(r);
    EXPECT_TRUE(r.Contains(square.ToScreen({out.x, out.y})));
    EXPECT_TRUE(r.Contains(square.ToScreen({out.x + out.width - 1, out.y + out.height - 1})));
}

TEST(LetterboxTest, AnEmptyReferenceMapsNothing) {
    const Letterbox none({0, 0}, {540, 960});
    EXPECT_EQ(none.scale(), 0);
    EXPECT_EQ(none.ToOutput({10, 10, 10, 10}), (PixelRect{0, 0, 0, 0}));
}

} // namespace

namespace {

struct SafeAreaCase {
    const char* what;
    Vector2 output;
    int left, top, right, bottom;
    PixelRect expectedArea;
    // Where the screen's top-left corner lands, and the scale, letterboxed into the safe area.
    Vector2 expectedOffset;
    float expectedScale;
};

TEST(LetterboxTest, TheScreenFitsInsideTheSafeAreaOfANotchedPhone) {
    const SafeAreaCase cases[] = {
        {"no insets", {1170, 2532}, 0, 0, 0, 0, {0, 0, 1170, 2532}, {0, 226}, 1170.0f / 1080},
        // A notch of 141 pixels above and a home bar of 102 below (390x844 at ratio 3): the screen still fits by its
        // width, centred between the two.
        {"notch and home bar", {1170, 2532}, 0, 141, 0, 102, {0, 141, 1170, 2289}, {0, 141 + (2289 - 2080) / 2.0f},
         1170.0f / 1080},
        // Landscape with the notch at the left: fitted by height into what is right of it.
        {"landscape notch", {2532, 1170}, 141, 0, 141, 63, {141, 0, 2250, 1107}, {141 + (2250 - 1107 * 1080.0f / 1920) / 2, 0},
         1107.0f / 1920},
        {"negative insets are none", {1080, 1920}, -5, -5, -5, -5, {0, 0, 1080, 1920}, {0, 0}, 1},
        {"insets larger than the output leave it whole", {100, 100}, 60, 0, 60, 0, {0, 0, 100, 100}, {21.875f, 0},
         100.0f / 1920},
    };
    Runtime runtime;
    runtime.Provide(std::make_unique<Screen>());
    for (const auto& c : cases) {
        Screen::SetSafeInsets(c.left, c.top, c.right, c.bottom);
        const PixelRect area = Screen::SafeArea(c.output);
        EXPECT_EQ(area, c.expectedArea) << c.what;
        const Letterbox box = Letterbox::Within(kPortrait, area);
        EXPECT_NEAR(box.offset().x, c.expectedOffset.x, 1e-2) << c.what;
        EXPECT_NEAR(box.offset().y, c.expectedOffset.y, 1e-2) << c.what;
        EXPECT_NEAR(box.scale(), c.expectedScale, 1e-5) << c.what;
        // A pointer at the safe area's centre is the screen's centre.
        const Vector2 centre = box.ToScreen({area.x + area.width / 2 - 0.5f, area.y + area.height / 2 - 0.5f});
        EXPECT_NEAR(centre.x, 540, 1e-2) << c.what;
        EXPECT_NEAR(centre.y, 960, 1e-2) << c.what;
    }
}

} // namespace
