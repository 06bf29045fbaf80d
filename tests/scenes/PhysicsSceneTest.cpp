// SPDX-License-Identifier: MIT
// A scene file with bodies run through the perch command: the object dump shows where physics left them.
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

Json ObjectAt(const Json& dump, const std::string& path) {
    for (const Json& o : dump["objects"])
        if (o["path"] == path) return o;
    return {};
}

TEST(PhysicsSceneTest, DumpShowsBodiesWhereTheStepsLeftThem) {
    const TempDirectory work("perch-physics");
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/physics";
    const RunResult run = RunPerch(fmt::format("run --game {} --data {} --frames 180 --dump-objects {}", Quote(game),
                                               Quote(work / "data"), Quote(work / "dump.json")),
                                   work / "stderr.txt");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const Json dump = Json::parse(std::ifstream(work / "dump.json"));

    // Three seconds: the box has fallen onto the ground edge and rests with its centre half a metre up.
    const Json box = ObjectAt(dump, "Box");
    ASSERT_TRUE(box.is_object());
    EXPECT_NEAR(box["position"][0].get<double>(), 0, 0.01);
    EXPECT_NEAR(box["position"][1].get<double>(), 0.5, 0.03);
    // Layer 9 ignores layer 0 in the build settings: the ghost falls through the ground.
    EXPECT_LT(ObjectAt(dump, "Ghost")["position"][1].get<double>(), -10);
    // Kinematic bodies are never moved by gravity.
    EXPECT_NEAR(ObjectAt(dump, "Platform")["position"][1].get<double>(), 1, 1e-6);
}

} // namespace
