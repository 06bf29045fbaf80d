// SPDX-License-Identifier: MIT
// Every level can be won: each game/replays/LevelN.input, played headless from a fresh game, completes level N and
// leaves its worms in the store. A level changed so that its replay no longer wins fails here.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

/// A replay and what it promises: the level it wins and the worms it collects ("# expect: worms N").
struct Replay {
    fs::path file;
    int level = 0;
    // Stays -1 when the replay has no matching expect line, which the test tells apart from a
    // promise of 0 worms.
    int worms = -1;
};

// Runs while the test suites are being registered, before any test body, and again inside the
// totals test. With the error code passed in, a replays folder that can't be opened yields an
// empty list instead of an exception.
std::vector<Replay> Replays() {
    std::vector<Replay> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kShippedGame / "replays", ec)) {
        std::smatch m;
        const std::string name = e.path().filename().string();
        static const std::regex pattern(R"(Level(\d+)\.input)");
        // The whole name has to match, so Level12.input gives level 12 and Level12.input.bak is
        // skipped.
        if (!std::regex_match(name, m, pattern)) continue;
        Replay r{e.path(), std::stoi(m[1]), -1};
        std::ifstream in(e.path());
        static const std::regex expect(R"(#\s*expect:\s*worms\s+(\d+)\s*)");
        // Reads to the end of the file, so the last expect line wins if there are several.
        for (std::string line; std::getline(in, line);)
            if (std::smatch w; std::regex_match(line, w, expect)) r.worms = std::stoi(w[1]);
        out.push_back(r);
    }
    // Directory iteration has no defined order, and the totals test compares the levels with 1, 2,
    // 3 and so on in sequence.
    std::sort(out.begin(), out.end(), [](const Replay& a, const Replay& b) { return a.level < b.level; });
    return out;
}

int LevelsInBuild() {
    const auto build = nlohmann::json::parse(std::ifstream(kShippedGame / "build.json"));
    // One scene is not counted as a level: 13 entries in build.json give 12 levels.
    return static_cast<int>(build["scenes"].size()) - 1;
}

class LevelReplayTest : public ::testing::TestWithParam<Replay> {
protected:
    // GoogleTest builds a new fixture for each replay, so no run sees progress stored by another.
    const TempDirectory base_{"perch-replay"};
};

TEST_P(LevelReplayTest, CompletesItsLevelFromAFreshGame) {
    const Replay& r = GetParam();
    ASSERT_GE(r.worms, 0) << r.file << " says what it collects in a line \"# expect: worms N\"";
    const RunResult run = RunPerch(fmt::format("run --game {} --data {} --input {} --trace", Quote(kShippedGame), Quote(base_ / "data"),
                                               Quote(r.file)),
                                   base_ / "stderr.txt");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.Count(fmt::format("load Level{} (build index {})", r.level, r.level)), 1);
    EXPECT_EQ(run.Count("Game Over!"), 0) << "a winning replay never dies on its way";
    EXPECT_EQ(run.Count("Game Completed!"), 1);

    Engine::PreferencesStore store;
    // Opened only after the run has ended, so the checks below read what the game left on disk.
    Engine::PreferencesFile::Open(store, base_ / "data");
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), r.level);
    // Doubled braces are literal ones to fmt: 2 worms give {"value":2,"condition":3}.
    EXPECT_EQ(store.GetString(fmt::format("Progress_{}", r.level)), fmt::format(R"({{"value":{},"condition":3}})", r.worms));
}

// Test names must be unique within the suite, so two files that parse to the same level, such as
// Level1 and Level01, would clash.
INSTANTIATE_TEST_SUITE_P(Levels, LevelReplayTest, ::testing::ValuesIn(Replays()),
                         [](const auto& info) { return fmt::format("Level{}", info.param.level); });

TEST(LevelReplaysTest, EveryLevelHasOneAndOneCollectsEveryWorm) {
    const auto replays = Replays();
    std::vector<int> levels;
    for (const Replay& r : replays) levels.push_back(r.level);
    std::vector<int> all(static_cast<size_t>(LevelsInBuild()));
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    // Equality catches a gap, a duplicate and a surplus alike: replays 1, 2, 4 fail against 1, 2,
    // 3, 4.
    EXPECT_EQ(levels, all);
    EXPECT_TRUE(std::any_of(replays.begin(), replays.end(), [](const Replay& r) { return r.worms == 3; }));
}

} // namespace
