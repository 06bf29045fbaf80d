// SPDX-License-Identifier: MIT
// Every level draws its own world: a screenshot of each level's first frames differs clearly from every other
// level's below the HUD (which shows the same bar everywhere). Not a golden image: art may change, sameness may not.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"
#include "support/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// The HUD bar's height at this screen size; the world is compared below it.
constexpr int kHud = 45;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The share of pixels below the HUD whose colour differs by more than a little in some channel.
double Difference(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    int total = 0;
    const auto* pa = static_cast<const Uint32*>(a->pixels);
    const auto* pb = static_cast<const Uint32*>(b->pixels);
    for (int y = kHud; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Uint8 ar, ag, ab, br, bg, bb;
            SDL_GetRGB(pa[y * a->pitch / 4 + x], a->format, &ar, &ag, &ab);
            SDL_GetRGB(pb[y * b->pitch / 4 + x], b->format, &br, &bg, &bb);
            ++total;
            if (std::abs(ar - br) > 24 || std::abs(ag - bg) > 24 || std::abs(ab - bb) > 24) ++differing;
        }
    return static_cast<double>(differing) / total;
}

TEST(LevelScreenshotTest, EveryLevelDrawsSomethingDifferentFromEveryOther) {
    const TempDirectory base("perch-levelshots");
    const auto build = nlohmann::json::parse(std::ifstream(kShippedGame / "build.json"));
    const int levels = static_cast<int>(build["scenes"].size()) - 1;
    ASSERT_GT(levels, 1);

    std::vector<Surface> shots;
    for (int n = 1; n <= levels; ++n) {
        const fs::path file = base / fmt::format("{}.png", n);
        const RunResult run = RunPerch(fmt::format("run --game {} --scene {} --frames 3 --screen {}x{} --data {} --screenshot {}",
                                                   Quote(kShippedGame), n, kWidth, kHeight, Quote(base / "data"), Quote(file)),
                                       base / "stderr.txt");
        ASSERT_EQ(run.status, 0) << "level " << n << ": " << run.errors;
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_TRUE(png) << IMG_GetError();
        shots.emplace_back(SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
        SDL_FreeSurface(png);
        ASSERT_EQ(shots.back()->w, kWidth);
        ASSERT_EQ(shots.back()->h, kHeight);
    }
    for (int i = 0; i < levels; ++i)
        for (int j = i + 1; j < levels; ++j)
            EXPECT_GT(Difference(shots[static_cast<size_t>(i)].get(), shots[static_cast<size_t>(j)].get()), 0.02)
                << "level " << i + 1 << " looks like level " << j + 1;
}

} // namespace
