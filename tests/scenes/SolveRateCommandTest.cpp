// SPDX-License-Identifier: MIT
// perch solve finds a winning replay for a level that has none, one that perch run plays to a win from a fresh
// game; perch rate plays the shipped replays with shifted taps, and the difficulty curve they show stays gentle.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

std::string Read(const fs::path& file) {
    std::stringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
}

class SolveCommandTest : public ::testing::Test {
protected:
    const TempDirectory base_{"perch-solve"};
};

TEST_F(SolveCommandTest, SolvesLevelsWithoutReplaysIntoReplaysThatWinFromAFreshGame) {
    // A copy of the game without any replay: the way in comes from the home screen's grid.
    const fs::path game = base_ / "game";
    fs::copy(kShippedGame, game, fs::copy_options::recursive);
    fs::remove_all(game / "replays");
    for (int level : {1, 3, 9}) {
        SCOPED_TRACE(level);
        const fs::path replay = base_ / fmt::format("Level{}.input", level);
        const RunResult solve = RunPerch(fmt::format("solve --game {} --level {} --out {}", Quote(game), level, Quote(replay)),
                                         base_ / "solve-errors.txt");
        ASSERT_EQ(solve.status, 0) << solve.errors;
        ASSERT_EQ(solve.log.size(), 1u);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(solve.log[0], m, std::regex(R"(perch solve: level \d+: won with (\d)/3 worms in (\d+) attempts)")))
            << solve.log[0];

        // Played as the shipped replays are, it wins once, never dies, and stores the worms it says it collects.
        const std::string text = Read(replay);
        std::smatch expect;
        ASSERT_TRUE(std::regex_search(text, expect, std::regex(R"(# expect: worms (\d))")));
        EXPECT_EQ(expect[1], m[1]);
        const fs::path data = base_ / fmt::format("data{}", level);
        const RunResult run = RunPerch(fmt::format("run --game {} --data {} --input {} --trace", Quote(game), Quote(data), Quote(replay)),
                                       base_ / "run-errors.txt");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.Count(fmt::format("load Level{} (build index {})", level, level)), 1);
        EXPECT_EQ(run.Count("Game Over!"), 0);
        EXPECT_EQ(run.Count("Game Completed!"), 1);
        Engine::PreferencesStore store;
        Engine::PreferencesFile::Open(store, data);
        EXPECT_EQ(store.GetString(fmt::format("Progress_{}", level)), fmt::format(R"({{"value":{},"condition":3}})", expect[1].str()));
    }
}

TEST_F(SolveCommandTest, AClimbOnlySearchCannotWinALevelThatNeedsRestsOrAMechanic) {
    // Level 5 is climbed from ledge to ledge, level 9 needs the crate pushed into its zone: quick alternating taps up
    // a wall tire the bird long before either is won.
    for (int level : {5, 9}) {
        SCOPED_TRACE(level);
        const RunResult climb = RunPerch(fmt::format("solve --game {} --level {} --strategy climb --attempts 300", Quote(kShippedGame), level),
                                         base_ / "errors.txt");
        EXPECT_EQ(WEXITSTATUS(climb.status), 3) << climb.errors;
        EXPECT_EQ(climb.log, std::vector<std::string>{fmt::format("perch solve: level {}: no win found in 300 attempts", level)});
    }
}

TEST_F(SolveCommandTest, ALevelWhoseGateASwitchOpensIsWonWithTheSwitchAndNeverWithoutIt) {
    struct Case {
        std::string without;
        int status;
    };
    for (const Case& c : {Case{"", 0}, Case{"--without Switch", 3}}) {
        SCOPED_TRACE(c.without);
        const RunResult r = RunPerch(fmt::format("solve --game {} --level 14 --attempts 600 {}", Quote(kShippedGame), c.without),
                                     base_ / "errors.txt");
        EXPECT_EQ(WEXITSTATUS(r.status), c.status) << r.errors;
    }
}

TEST_F(SolveCommandTest, RefusesWhatItCannotSolve) {
    struct Case {
        std::string arguments;
        int status;
        std::string error;
    };
    for (const Case& c : {Case{"--level 0", 2, "perch solve: --level needs a level number from 1, got \"0\"\n"},
                          Case{"--level 1 --strategy fly", 2, "perch solve: --strategy needs any or climb, got \"fly\"\n"},
                          Case{"--level 99", 1, "perch solve: level 99: the home screen has no item for level 99\n"},
                          Case{"--level 14 --without Swich", 1, "perch solve: level 14: level 14 has no object \"Swich\"\n"}}) {
        SCOPED_TRACE(c.arguments);
        const RunResult r = RunPerch(fmt::format("solve --game {} {}", Quote(kShippedGame), c.arguments), base_ / "errors.txt");
        EXPECT_EQ(WEXITSTATUS(r.status), c.status);
        EXPECT_EQ(r.errors, c.error);
    }
}

// A game whose home scene cannot load is reported by that scene's problems, where each is, as perch check names it.
TEST_F(SolveCommandTest, AGameThatCannotStartIsReportedByItsProblems) {
    const std::string game = std::string(PERCH_SOURCE_DIR) + "/tests/scenes/check/TemplateField";
    const RunResult r = RunPerch(fmt::format("solve --game {} --level 1", Quote(game)), base_ / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_EQ(r.errors, "perch solve: level 1: templates/Worm.json:2:71: Worm (/object/components/0/conditon): unknown "
                        "field \"conditon\" of CounterConditionEvent, did you mean \"condition\"? (placed by "
                        "scenes/Home.json:1:16)\n");
}

// SIGINT and SIGTERM end a search at the play they interrupt, saying so, rather than being swallowed while the
// search goes on to its end.
TEST_F(SolveCommandTest, ASignalStopsTheSearch) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const fs::path dir = base_ / std::to_string(signal);
        fs::create_directories(dir / "tmp");
        // A search of thousands of plays; its scratch folder in TMPDIR shows that it has begun.
        const std::string command = fmt::format("TMPDIR={} exec {} solve --game {} --level 8 2>{}", Quote(dir / "tmp"),
                                                Quote(PERCH_COMMAND), Quote(kShippedGame), Quote(dir / "errors.txt"));
        // Once it has begun, a moment more, so that the signal meets a play under way.
        const std::optional<int> stopped = StopBySignal(command, signal, [&] {
            if (fs::is_empty(dir / "tmp")) return false;
            usleep(100000);
            return true;
        });
        if (!stopped) {
            ADD_FAILURE() << "signal " << signal << " did not stop the search";
            continue;
        }
        const int status = *stopped;
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(Read(dir / "errors.txt"), fmt::format("perch solve: level 8: stopped by signal {}\n", signal));
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the scratch folder goes with the search";
    }
}

// The shipped replays' curve: rows of "level k=1 k=2 k=4" wins out of 12.
std::map<int, std::vector<int>> Rate(const fs::path& errors, const std::string& levels) {
    std::map<int, std::vector<int>> rows;
    std::istringstream each(levels);
    for (std::string level; each >> level;) {
        const RunResult r = RunPerch(fmt::format("rate --game {} --level {} --jitter 1,2,4 --trials 12", Quote(kShippedGame), level), errors);
        EXPECT_EQ(r.status, 0) << r.errors;
        if (r.log.size() != 2) continue;
        std::istringstream row(r.log[1]);
        int n = 0;
        row >> n;
        for (std::string cell; row >> cell;) rows[n].push_back(std::stoi(cell));
    }
    return rows;
}

TEST(RateCommandTest, TheFirstLevelsForgiveLooseTimingAndNoLevelNeedsItToTheFrame) {
    const TempDirectory base{"perch-rate"};
    // Level 1 is a first try: taps anywhere within 4 frames of the replay's still win every time. Levels 2 to 4 are
    // no wall: most plays within 2 frames win. And no level asks for single-frame timing: more than a quarter of
    // the plays within a frame still win (the unshifted replay always does, which the replay tests check).
    const auto rows = Rate(base.Path() / "errors.txt", "1 2 3 4 10 13");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(1), (std::vector<int>{12, 12, 12}));
    for (int level : {2, 3, 4}) EXPECT_GE(rows.at(level)[1], 9) << "level " << level;
    for (const auto& [level, wins] : rows) EXPECT_GT(wins[0], 3) << "level " << level;
}

TEST(RateCommandTest, ATableOfWinsPerShiftThatRepeatsForASeed) {
    const TempDirectory base{"perch-rate"};
    const std::string args = fmt::format("rate --game {} --level 2 --jitter 0,8 --trials 5 --seed 7", Quote(kShippedGame));
    const RunResult a = RunPerch(args, base.Path() / "errors.txt");
    const RunResult b = RunPerch(args, base.Path() / "errors.txt");
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(a.log.size(), 2u);
    EXPECT_EQ(a.log[0], "level    k=0    k=8");
    EXPECT_TRUE(std::regex_match(a.log[1], std::regex(R"(    2    5/5    [0-5]/5)"))) << a.log[1];
    EXPECT_EQ(a.log, b.log);
}

} // namespace
