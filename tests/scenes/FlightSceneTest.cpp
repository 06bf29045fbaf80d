// SPDX-License-Identifier: MIT
// A level-shaped scene played through the perch command: screen taps reach the tap hub through the level's two
// buttons, the bird jumps, the camera follows it inside its bounds, and a tag-filtered goal trigger fires a
// custom event that counts the goal and locks the bird's right taps.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"
#include "support/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

const fs::path kFlight = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/flight";

class FlightSceneTest : public ::testing::Test {
protected:
    /// Plays the scene with its input script for frames frames; answers the object dump.
    Json Play(int frames, const std::string& extra = "") {
        const RunResult run =
            RunPerch(fmt::format("run --game {} --data {} --frames {} --input {} --dump-objects {} {}", Quote(kFlight),
                                 Quote(work_ / "data"), frames, Quote(kFlight / "flight.input"), Quote(work_ / "dump.json"), extra),
                     work_ / "stderr.txt");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        return Json::parse(std::ifstream(work_ / "dump.json"));
    }
    static Json At(const Json& dump, const std::string& path) {
        for (const Json& o : dump["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no object " << path;
        return {};
    }
    static Json Fields(const Json& object, const std::string& type) {
        for (const Json& c : object["components"])
            if (c["type"] == type) return c["fields"];
        ADD_FAILURE() << "no component " << type;
        return {};
    }
    static double X(const Json& o) { return o["position"][0].get<double>(); }
    static double Y(const Json& o) { return o["position"][1].get<double>(); }

    const TempDirectory work_{"perch-flight"};
};

TEST_F(FlightSceneTest, RightTapsCarryTheBirdIntoTheGoalWhichLocksThem) {
    // Just before the left tap: four jumps took the bird into the goal; the fifth right tap was locked out, so the
    // bird is falling instead of climbing.
    const Json before = Play(159);
    const Json bird = At(before, "Bird");
    EXPECT_GT(X(bird), 7);
    EXPECT_LT(Y(bird), 0);
    EXPECT_GT(bird["scale"][0].get<double>(), 0);
    EXPECT_EQ(Fields(bird, "LeftRightTapEvents")["lockRight"], true);
    EXPECT_EQ(Fields(At(before, "Score"), "CounterConditionEvent")["counter"], 1)
        << "the bird counted once; the untagged rock fell through the goal uncounted";
    EXPECT_LT(Y(At(before, "Rock")), -2);
    EXPECT_EQ(At(before, "UI/Hint")["active"], false) << "the hint goes after half a second of real time";

    // The camera follows the bird but stops at its bottom bound: min.y + half the view's height.
    const Json camera = At(before, "Main Camera");
    EXPECT_NEAR(Y(camera), -4 + 5, 1e-4);
    EXPECT_NEAR(X(camera), X(bird), 1.5);
    EXPECT_NEAR(camera["position"][2].get<double>(), -10, 1e-4);
}

TEST_F(FlightSceneTest, TheLeftSideStaysOpen) {
    const Json after = Play(200);
    const Json bird = At(after, "Bird");
    EXPECT_LT(bird["scale"][0].get<double>(), 0) << "the bird faces left";
    // Tilted to -10 degrees at frame 160 and turned back at 10 degrees a second since.
    EXPECT_NEAR(bird["rotation"][2].get<double>(), 350 + 10 * 40 / 60.0, 0.2);
}

TEST_F(FlightSceneTest, TheCameraDrawsTheBirdWhereItFlies) {
    const fs::path shot = work_ / "flight.png";
    const Json dump = Play(110, "--screenshot " + Quote(shot));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    // A 1080 x 1920 screen shows 10 units of height: 192 pixels a unit around the camera.
    const Json bird = At(dump, "Bird"), camera = At(dump, "Main Camera");
    const int x = static_cast<int>(540 + (X(bird) - X(camera)) * 192);
    const int y = static_cast<int>(960 - (Y(bird) - Y(camera)) * 192);
    ASSERT_TRUE(x > 0 && x < 1080 && y > 0 && y < 1920) << x << ", " << y;
    EXPECT_EQ(Engine::Testing::PixelAt(png, x, y), (Engine::Testing::Rgb{0xFF, 0xB7, 0x4D}));
    // The camera rests on its bottom bound, so the ground's top half-unit fills the bottom of the screen.
    EXPECT_EQ(Engine::Testing::PixelAt(png, 40, 1900), (Engine::Testing::Rgb{0x5A, 0x8F, 0x3C}));
    SDL_FreeSurface(png);
}

} // namespace
