// SPDX-License-Identifier: MIT
// perch run --screenshot draws the game headless and writes the last frame: the home screen as a player sees it.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/PerchCommand.h"
#include "support/Pixels.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Engine::Testing::BrightBounds;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgb;
using namespace Perch::Testing;

class ScreenshotTest : public ::testing::Test {
protected:
    /// Runs the home scene for 30 frames (or what extra says) with a screenshot to file; answers the exit status,
    /// errors in errors.
    int Run(const fs::path& file, std::string& errors, const std::string& extra = "--game '" PERCH_SOURCE_DIR "/game' --frames 30") {
        const RunResult run = RunPerch(fmt::format("run {} --data {} --screenshot {}", extra, Quote(base_ / "data"), Quote(file)),
                                       base_ / "stderr");
        errors = run.errors;
        return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
    }

    const TempDirectory base_{"perch-shot"};
};

TEST_F(ScreenshotTest, TheHomeScreenIsDrawnAtTheScreenSize) {
    const fs::path file = base_ / "home.png";
    std::string errors;
    ASSERT_EQ(Run(file, errors), 0) << errors;
    EXPECT_EQ(errors, "");
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    // The Continue button and the start view's Play button in the bottom bar, the bar itself in the top band.
    EXPECT_EQ(PixelAt(png, 510, 1670), (Rgb{0x6A, 0xB0, 0xF3}));
    EXPECT_EQ(PixelAt(png, 510, 1490), (Rgb{0x20, 0xBF, 0x6B}));
    EXPECT_EQ(PixelAt(png, 40, 250), (Rgb{0xFF, 0xF8, 0xE7}));
    // The orange title sits centred in the top band.
    int left = -1, right = -1;
    for (int x = 0; x < 1080; ++x)
        if (const Rgb c = PixelAt(png, x, 130); c == Rgb{0xFF, 0x9F, 0x43}) {
            if (left < 0) left = x;
            right = x;
        }
    EXPECT_GT(right - left, 400);
    EXPECT_NEAR((left + right) / 2, 540, 24);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, ALevelShowsItsWorldThroughTheCameraAtTheAskedScreenSize) {
    const fs::path file = base_ / "level.png";
    std::string errors;
    ASSERT_EQ(Run(file, errors, "--game '" PERCH_SOURCE_DIR "/tests/scenes/world' --scene 1 --frames 1 --screen 540x960"), 0)
        << errors;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // The camera shows 12 units of height, 80 pixels each, around the origin: the sky, the ground's band from
    // y -5.75 to -4.25 and the ball at (1.5, 4), still where it starts.
    EXPECT_EQ(PixelAt(png, 10, 300), (Rgb{0x8F, 0xD3, 0xF4}));
    EXPECT_EQ(PixelAt(png, 270, 880), (Rgb{0x5A, 0x8F, 0x3C}));
    EXPECT_EQ(PixelAt(png, 390, 162), (Rgb{0xE5, 0x39, 0x35}));
    // The level's title is drawn over the world.
    SDL_Surface* top = SDL_CreateRGBSurfaceWithFormat(0, 540, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect band{0, 0, 540, 80};
    SDL_BlitSurface(png, &band, top, nullptr);
    EXPECT_NEAR(BrightBounds(top, 250).x + BrightBounds(top, 250).w / 2, 270, 8);
    SDL_FreeSurface(top);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, AnUnwritableFileFailsTheRunWithAClearError) {
    std::string errors;
    EXPECT_EQ(Run(base_ / "missing" / "home.png", errors), 1);
    EXPECT_NE(errors.find("perch: cannot write the screenshot"), std::string::npos) << errors;
    EXPECT_NE(errors.find("missing/home.png"), std::string::npos) << errors;
}

} // namespace
