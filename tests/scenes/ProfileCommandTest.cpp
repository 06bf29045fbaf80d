// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace Perch::Testing;

namespace {

// These tests run perch in a child process and read the lines it logged. The small world scene
// serves to check the form of the profile table and its absence without the option, while the full
// game played from a recorded input checks the sound level. Each run keeps its data in its own
// temporary directory.
TEST(ProfileCommandTest, ARunEndsWithATableOfEveryPhaseAndTheAllocations) {
    const TempDirectory dir("perch-profile");
    const RunResult run = RunPerch(
        fmt::format("run --game {} --scene 1 --frames 30 --profile --data {} --screenshot {}",
                    Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir / "data"), Quote(dir / "shot.png")),
        dir / "errors.txt");
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    const auto at = std::find(run.log.begin(), run.log.end(), "profile of 30 frames, per frame:");
    ASSERT_NE(at, run.log.end());
    std::vector<std::string> rows;
    // Cutting at the first double space leaves the row's label, since labels such as "physics and
    // contacts" hold single spaces only. Rows are read to the end of the log, so the table must be
    // the last thing logged.
    for (auto it = at + 1; it != run.log.end(); ++it) rows.push_back(it->substr(0, it->find("  ")));
    EXPECT_EQ(rows, (std::vector<std::string>{"phase (us)", "input", "starts", "fixed updates", "physics and contacts",
                                              "updates", "delayed calls and routines", "tweens", "render",
                                              "destroys and loads", "end of frame", "whole frame", "allocations"}));
}

TEST(ProfileCommandTest, TheLoudestMomentOfAPlayedSessionStaysBelowFullScale) {
    // The demo: music, taps, worms, a game over's hit and jingle over the music, a win; the limiter has work to do.
    const TempDirectory dir("perch-profile-sound");
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "game";
    const RunResult run = RunPerch(fmt::format("run --game {} --input {} --profile --data {}", Quote(game),
                                               Quote(game / "demo.input"), Quote(dir / "data")),
                                   dir / "errors.txt");
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    // The starting values fail the checks below: if no sound line is found, 2 is not below 0.9 and
    // 0 is not above 1.
    float loudest = 2, unlimited = 0;
    // Lines that do not match leave both values alone, so the loop needs no test for the right
    // line.
    for (const auto& l : run.log) std::sscanf(l.c_str(), "sound: loudest %f of full scale (%f before", &loudest, &unlimited);
    EXPECT_LT(loudest, 0.9f);
    EXPECT_GT(loudest, 0.5f) << "the game is not too quiet either";
    EXPECT_GT(unlimited, 1.0f) << "without the limiter this session would clip";
}

TEST(ProfileCommandTest, WithoutTheOptionNoTableIsPrinted) {
    const TempDirectory dir("perch-profile-off");
    const RunResult run = RunPerch(fmt::format("run --game {} --scene 1 --frames 3 --data {}",
                                               Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir)),
                                   dir / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    // This is the fixed start of the table's heading, before the frame count.
    for (const auto& l : run.log) EXPECT_EQ(l.find("profile of"), std::string::npos) << l;
}

} // namespace
