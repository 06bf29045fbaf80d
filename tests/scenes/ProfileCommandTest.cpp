// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <sys/wait.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace Perch::Testing;

namespace {

// Both tests run the same small scene through the perch command and read the log lines it printed.
// The first looks for the header of the profile table and compares the row names after it, in
// order, leaving the measured numbers unchecked; the second checks that the header is absent
// without the option.
TEST(ProfileCommandTest, ARunEndsWithATableOfEveryPhaseAndTheAllocations) {
    const TempDirectory dir("perch-profile");
    const RunResult run = RunPerch(
        fmt::format("run --game {} --scene 1 --frames 30 --profile --data {} --screenshot {}",
                    Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir / "data"), Quote(dir / "shot.png")),
        dir / "errors.txt");
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    // The line must match exactly, including the frame count passed to --frames.
    const auto at = std::find(run.log.begin(), run.log.end(), "profile of 30 frames, per frame:");
    ASSERT_NE(at, run.log.end());
    std::vector<std::string> rows;
    // A row's name ends at the first double space, so names with single spaces such as "fixed
    // updates" stay whole. Rows are read to the end of the log, so a line printed after the table
    // fails the comparison.
    for (auto it = at + 1; it != run.log.end(); ++it) rows.push_back(it->substr(0, it->find("  ")));
    EXPECT_EQ(rows, (std::vector<std::string>{"phase (us)", "input", "starts", "fixed updates", "physics and contacts",
                                              "updates", "delayed calls and routines", "tweens", "render",
                                              "destroys and loads", "end of frame", "whole frame", "allocations"}));
}

TEST(ProfileCommandTest, WithoutTheOptionNoTableIsPrinted) {
    const TempDirectory dir("perch-profile-off");
    const RunResult run = RunPerch(fmt::format("run --game {} --scene 1 --frames 3 --data {}",
                                               Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir)),
                                   dir / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    for (const auto& l : run.log) EXPECT_EQ(l.find("profile of"), std::string::npos) << l;
}

} // namespace
