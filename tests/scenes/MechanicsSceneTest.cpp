// SPDX-License-Identifier: MIT
// A small level played by taps through the perch command: a force area lifts the bird onto a moving platform that it
// rides into a fit zone, a hammer pounds, and a pointer shows an off-screen worm.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

class MechanicsSceneTest : public ::testing::Test {
protected:
    /// Plays the flight scene headless for frames with an input script; answers the object dump.
    Json Play(const fs::path& input, int frames) {
        const fs::path game = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/mechanics";
        const RunResult run = RunPerch(fmt::format("run --game {} --scene Flight --data {} --input {} --frames {} --dump-objects {}",
                                                   Quote(game), Quote(work / "data"), Quote(input), frames, Quote(work / "dump.json")),
                                       work / "stderr.txt");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        return Json::parse(std::ifstream(work / "dump.json"));
    }

    static Json At(const Json& dump, const std::string& path) {
        for (const Json& o : dump["objects"])
            if (o["path"] == path) return o;
        return {};
    }
    static double X(const Json& o) { return o["position"][0].get<double>(); }
    static double Y(const Json& o) { return o["position"][1].get<double>(); }

    fs::path Replay() const { return fs::path(PERCH_SOURCE_DIR) / "tests/scenes/mechanics/replays/Flight.input"; }

    const TempDirectory work{"perch-mechanics"};
};

TEST_F(MechanicsSceneTest, TheFanLiftsTheBirdOntoThePlatformThatCarriesItIntoTheGoal) {
    // 320 frames: the platform is at the far end of its run and the second tap has not come yet.
    const Json dump = Play(Replay(), 320);
    const Json bird = At(dump, "Platform/Bird");
    ASSERT_TRUE(bird.is_object()) << "the bird rides as the platform's child";
    EXPECT_NEAR(X(At(dump, "Platform")), 3.3, 0.05) << "the platform was moved from x 1.5";
    EXPECT_NEAR(Y(bird), -1.55, 0.02) << "resting on the platform's top";
    // Inside the goal's rectangle, (1.9, -2) to (3.5, -0.4), and touching its trigger: the fit check lights it.
    EXPECT_GT(X(bird), 1.9);
    EXPECT_LT(X(bird), 3.5);
    EXPECT_TRUE(At(dump, "Goal/Lit")["active"].get<bool>());
    // Two of the hammer's 2.5 s cycles have ended (loops counts down from -1) and its head rests at the top. The worm
    // far off to the upper right has a pointer on the right border of the pointer area (960 wide, centred on the
    // 1080-pixel screen).
    EXPECT_EQ(At(dump, "Hammer")["components"][0]["properties"]["Loops"], -2);
    EXPECT_NEAR(Y(At(dump, "Hammer/Head")), 7, 1e-3);
    const Json pointer = At(dump, "Canvas/Area/Pointer");
    ASSERT_TRUE(pointer.is_object());
    EXPECT_NEAR(X(pointer), 1020, 0.01);
    EXPECT_GT(Y(pointer), 960);
}

TEST_F(MechanicsSceneTest, AHopLeftTakesTheBirdOffThePlatformToTheSceneRoot) {
    const Json dump = Play(Replay(), 480);
    const Json bird = At(dump, "Bird");
    ASSERT_TRUE(bird.is_object()) << "no longer under the platform";
    EXPECT_LT(X(bird), 0) << "back over the fan";
    EXPECT_GT(Y(bird), -6) << "held up by the fan";
    EXPECT_FALSE(At(dump, "Goal/Lit")["active"].get<bool>());
}

TEST_F(MechanicsSceneTest, WithoutTheFanTheHopNeverReachesThePlatform) {
    const fs::path input = work / "nofan.input";
    std::ofstream(input) << "1 call Fan Mechanics.RaycastForce SetEnabled false\n30 tap right\n";
    const Json dump = Play(input, 320);
    ASSERT_TRUE(At(dump, "Bird").is_object());
    EXPECT_LT(Y(At(dump, "Bird")), -6);
    EXPECT_FALSE(At(dump, "Goal/Lit")["active"].get<bool>());
}

} // namespace
