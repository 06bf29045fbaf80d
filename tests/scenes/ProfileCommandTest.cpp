// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/PerchCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace Perch::Testing;

namespace {

TEST(ProfileCommandTest, ARunEndsWithATableOfEveryPhaseAndTheAllocations) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("perch-profile-{}", getpid());
    fs::create_directories(dir);
    const RunResult run = RunPerch(
        fmt::format("run --game {} --scene 1 --frames 30 --profile --data {} --screenshot {}",
                    Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir / "data"), Quote(dir / "shot.png")),
        dir / "errors.txt");
    fs::remove_all(dir);
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    const auto at = std::find(run.log.begin(), run.log.end(), "profile of 30 frames, per frame:");
    ASSERT_NE(at, run.log.end());
    std::vector<std::string> rows;
    for (auto it = at + 1; it != run.log.end(); ++it) rows.push_back(it->substr(0, it->find("  ")));
    EXPECT_EQ(rows, (std::vector<std::string>{"phase (us)", "input", "starts", "fixed updates", "physics and contacts",
                                              "updates", "delayed calls and routines", "tweens", "render",
                                              "destroys and loads", "end of frame", "whole frame", "allocations"}));
}

TEST(ProfileCommandTest, WithoutTheOptionNoTableIsPrinted) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("perch-profile-off-{}", getpid());
    fs::create_directories(dir);
    const RunResult run = RunPerch(fmt::format("run --game {} --scene 1 --frames 3 --data {}",
                                               Quote(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world"), Quote(dir)),
                                   dir / "errors.txt");
    fs::remove_all(dir);
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    for (const auto& l : run.log) EXPECT_EQ(l.find("profile of"), std::string::npos) << l;
}

} // namespace
