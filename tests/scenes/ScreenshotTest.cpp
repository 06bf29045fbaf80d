// SPDX-License-Identifier: MIT
// perch run --screenshot draws the game headless and writes the last frame: the home screen as a player sees it.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Pixels.h"

namespace {

namespace fs = std::filesystem;
using Engine::Testing::BrightBounds;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgb;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() : base_(fs::temp_directory_path() / fmt::format("perch-shot-{}", getpid())) {
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    ~ScreenshotTest() override { fs::remove_all(base_); }

    /// Runs the home scene for 30 frames (or what extra says) with a screenshot to file; answers the exit status,
    /// errors in errors.
    int Run(const fs::path& file, std::string& errors, const std::string& extra = "--game '" PERCH_SOURCE_DIR "/game' --frames 30") {
        const fs::path err = base_ / "stderr";
        const std::string command = fmt::format("{} run {} --data {} --screenshot {} > /dev/null 2> {}",
                                                Quote(PERCH_COMMAND), extra, Quote(base_ / "data"), Quote(file), Quote(err));
        const int status = std::system(command.c_str());
        std::stringstream s;
        s << std::ifstream(err).rdbuf();
        errors = s.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path base_;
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
    // The Continue button (canvas centre (540, 110)) and the start view's Play button (canvas (540, 300)).
    EXPECT_EQ(PixelAt(png, 540, 1860), (Rgb{0x21, 0x96, 0xF3}));
    EXPECT_EQ(PixelAt(png, 400, 1640), (Rgb{0x4C, 0xAF, 0x50}));
    // The white title sits centred in the top band.
    SDL_Surface* top = SDL_CreateRGBSurfaceWithFormat(0, 1080, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect band{0, 0, 1080, 240};
    SDL_BlitSurface(png, &band, top, nullptr);
    const SDL_Rect title = BrightBounds(top);
    EXPECT_GT(title.w, 160);
    EXPECT_NEAR(title.x + title.w / 2, 540, 16);
    SDL_FreeSurface(top);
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
