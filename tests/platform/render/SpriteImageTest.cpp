// SPDX-License-Identifier: MIT
#include "platform/render/SpriteImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <fstream>
#include <iterator>

namespace Engine::Testing {
namespace {

// Runs one check of opacity over a table of pixel formats and alpha values. Each row paints a
// small surface solid, changes one pixel, then builds a SpriteImage twice from it: from the bytes
// of a saved PNG and from the surface itself. Both must report the same opacity, so the two ways
// of construction cannot drift apart.
struct Opacity {
    const char* name;
    Uint32 format;
    Uint8 alpha;
    bool opaque;
};

class SpriteImageOpacityTest : public ::testing::TestWithParam<Opacity> {};

// Decoded from a PNG file as a load would, and made by code: a single translucent pixel makes an image see-through.
TEST_P(SpriteImageOpacityTest, OneTranslucentPixelMakesAnImageSeeThrough) {
    const Opacity& o = GetParam();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, SDL_BITSPERPIXEL(o.format), o.format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // The last pixel of the 5 x 3 surface, column 4 of row 2, so a scan that stops a row or column
    // early misses it.
    const SDL_Rect corner{4, 2, 1, 1};
    // SDL_FillRect stores the mapped value without blending, so alpha 254 lands as 254.
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 10, 20, 30, o.alpha));

    const Perch::Testing::TempDirectory dir("perch-sprite-image");
    const auto file = dir / "image.png";
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SpriteImage decoded(bytes, file.string(), 5, 3);
    EXPECT_EQ(decoded.opaque(), o.opaque);
    // Holds for the RGB24 row too, although its surface has three bytes a pixel.
    EXPECT_EQ(decoded.Pixels()->format->BytesPerPixel, 4) << "pixels come four bytes each";

    SpriteImage made(s, "code");
    EXPECT_EQ(made.opaque(), o.opaque);
}

// Alpha 254 is the nearest value to opaque that must still count as translucent. RGB24 has no
// alpha channel, so SDL_MapRGBA drops the 0 and the image stays opaque.
INSTANTIATE_TEST_SUITE_P(Formats, SpriteImageOpacityTest,
                         ::testing::Values(Opacity{"RgbaOpaque", SDL_PIXELFORMAT_ABGR8888, 255, true},
                                           Opacity{"RgbaOnePixelTranslucent", SDL_PIXELFORMAT_ABGR8888, 254, false},
                                           Opacity{"ArgbOnePixelClear", SDL_PIXELFORMAT_ARGB8888, 0, false},
                                           Opacity{"Rgb", SDL_PIXELFORMAT_RGB24, 0, true}),
                         [](const ::testing::TestParamInfo<Opacity>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine::Testing
