// SPDX-License-Identifier: MIT
#include "platform/render/Letterbox.h"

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
