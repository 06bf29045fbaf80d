// SPDX-License-Identifier: MIT
// The game's own rules in perch check: a copy of the game broken the way a designer adding or editing a level
// breaks it gets the problem that names the file and place to mend, and perch new-level adds a level that keeps
// every rule.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include "GameTypes.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/GameContent.h"
#include "session/LevelRules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

// Each parameterised case copies the shipped game into a temporary directory, applies one edit to
// the copy, and compares the text of every problem CheckGame reports under LevelRules with an
// exact expected string. The edits are plain text replacements rather than JSON changes, so they
// depend on the spelling and spacing of the shipped files. A separate test drives the perch
// command on a second copy: it adds level 21, checks the result, looks for the new item on the
// home screen and has a wrong number refused.
std::string ReadText(const fs::path& file) {
    std::stringstream s;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied. A file that cannot be opened reads as empty text, which Edit then reports as a
    // missing match.
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

// Replaces the first from in file by to; the test fails when from is not there.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const size_t at = text.find(from);
    // ASSERT_NE leaves only this helper: the file stays as it was and the calling test runs on
    // with the failure recorded.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream is flushed and closed at the end of the statement, so a second Edit of
    // the same file, as in ALevelCountThatDisagrees, reads the first one's result.
    std::ofstream(file, std::ios::binary) << text;
}

// A 21st level scene, a copy of level 20 storing its worms as "Progress_21".
void CopyLevel21(const fs::path& game) {
    // Without an overwrite option copy_file throws when the target exists, so this relies on the
    // game having no Level21.json yet.
    fs::copy_file(game / "scenes/Level20.json", game / "scenes/Level21.json");
    Edit(game / "scenes/Level21.json", "\"key\": \"20\"", "\"key\": \"21\"");
}
// The closing bracket in the searched text ties the edit to the end of the scene list, so level 21
// becomes the last entry, at build index 21.
void ListLevel21(const fs::path& game) {
    Edit(game / "build.json", "\"scenes/Level20.json\"]", "\"scenes/Level20.json\", \"scenes/Level21.json\"]");
}
// Matching the closing brackets as well picks the last entry of the list; the added one is the
// 21st and so has the path /levels/20.
void AddLevel21Entry(const fs::path& game) {
    Edit(game / "data/levels.json", "{ \"worms\": 3 } ] }", "{ \"worms\": 3 }, { \"worms\": 3 } ] }");
}
// 21 items need 2235 pixels, so the shipped 2000 is too low and 2250 leaves a little room.
void HeightenGrid(const fs::path& game) { Edit(game / "scenes/Home.json", "\"sizeDelta\": [960, 2000] } ],", "\"sizeDelta\": [960, 2250] } ],"); }

// One case of the suite. The name becomes part of the GoogleTest test name, so it may hold only
// letters and digits.
struct Breakage {
    const char* name;
    std::function<void(const fs::path& game)> edit;
    /// The problems the rules add to the game's own, one a line.
    const char* problems;
};

class LevelRulesTest : public ::testing::TestWithParam<Breakage> {
protected:
    // The registries are global, so they are filled once for the suite, before the first case
    // calls CheckGame.
    static void SetUpTestSuite() { Perch::RegisterGameTypes(Engine::TypeRegistry::Global(), Engine::AssetLoaders::Global()); }

    /// The rules' problems in the game at dir, less the warnings of the game's levels that cannot be lost.
    static std::string Problems(const fs::path& dir) {
        Management::LevelRules rules;
        std::string out;
        // Level21.json is exempt from the filter, so the added level must have a way to lose for
        // ALevelAddedEverywhere to come out empty.
        for (const auto& p : Engine::CheckGame(dir, &rules))
            if (p.message.find("has no way to lose") == std::string::npos || p.file == "scenes/Level21.json")
                out += p.ToString() + "\n";
        return out;
    }

    // GoogleTest builds a new fixture for each case, so each one edits a copy in its own
    // TempDirectory object.
    TempDirectory work_{"perch-level-rules"};
};

TEST_P(LevelRulesTest, NamesWhatToMend) {
    const fs::path game = work_ / "game";
    fs::copy(fs::path(PERCH_SOURCE_DIR) / "game", game, fs::copy_options::recursive);
    GetParam().edit(game);
    // The whole text is compared, so an extra, missing or reordered problem fails the case as much
    // as a changed word does.
    EXPECT_EQ(Problems(game), GetParam().problems);
}

// The expected texts hold line and column numbers in the shipped files. Reformatting build.json,
// data/levels.json or a scene moves them, and these strings must then follow even though no rule
// has changed.
INSTANTIATE_TEST_SUITE_P(
    Game, LevelRulesTest,
    ::testing::Values(
        Breakage{"Unbroken", [](const fs::path&) {}, ""},
        Breakage{"ALevelAddedEverywhere",
                 [](const fs::path& g) {
                     // These four edits touch four different files, so their order does not
                     // matter. Together they are all that a new level needs; the next cases leave
                     // some out.
                     CopyLevel21(g);
                     ListLevel21(g);
                     AddLevel21Entry(g);
                     HeightenGrid(g);
                 },
                 ""},
        Breakage{"ALevelWithoutItsDataEntryOrGridRoom",
                 [](const fs::path& g) {
                     // With the scene listed but nothing else done, two rules speak: 20 data
                     // entries face 21 levels, and a content height of 2000 is below the 2235
                     // needed.
                     CopyLevel21(g);
                     ListLevel21(g);
                 },
                 "data/levels.json:2:13: /levels: 20 level entries for 21 levels in build.json: level 21 has no entry "
                 "and is missing from the grid; add one { \"worms\": N } per level\n"
                 "scenes/Home.json:17:44: Canvas/Levels/Content (/objects/0/children/2/children/0/components/0/sizeDelta): "
                 "the level grid's content is 2000 pixels high but its 21 items need 2235: the last row cannot be "
                 "scrolled to\n"},
        Breakage{"ASceneLeftOutOfTheBuildList",
                 [](const fs::path& g) {
                     // The reverse of the case before: the scene file and its data entry exist,
                     // but build.json still lists 20 levels. The entry is then surplus, which is
                     // only a warning, and the scene file is reported as unlisted.
                     CopyLevel21(g);
                     AddLevel21Entry(g);
                 },
                 "data/levels.json:5:95: /levels/20: warning: 21 level entries for 20 levels in build.json: entry 21 and "
                 "later belong to no level scene\n"
                 "build.json:1:13: /scenes: scenes/Level21.json is not in the scene list: no level or button can load "
                 "it; add \"scenes/Level21.json\" to \"scenes\"\n"},
        Breakage{"ALevelCountThatDisagrees",
                 [](const fs::path& g) {
                     CopyLevel21(g);
                     ListLevel21(g);
                     AddLevel21Entry(g);
                     HeightenGrid(g);
                     // All else agrees on 21 here, so the stale levelCount is the only cause. It
                     // also lowers the count that the data entries are held against, which is why
                     // entry 21 is expected as a surplus too.
                     Edit(g / "scenes/Home.json", "\"firstLevelSceneID\": 1,", "\"firstLevelSceneID\": 1, \"levelCount\": 20,");
                 },
                 "scenes/Home.json:265:51: Canvas/LevelManager (/objects/0/children/16/components/0/levelCount): "
                 "levelCount is 20 but build.json lists 21 level scenes (build index 1 to 21): the level grid leaves "
                 "out level 21; leave levelCount out and the grid counts the build list's levels\n"
                 "data/levels.json:5:95: /levels/20: warning: 21 level entries for 20 levels in build.json: entry 21 and "
                 "later belong to no level scene\n"},
        Breakage{"ALevelWithoutAGoal",
                 [](const fs::path& g) { Edit(g / "scenes/Level2.json", ",\n  { \"template\": \"templates/Goal.json\", \"position\": [-3.4, 9.5] }", ""); },
                 "scenes/Level2.json: level 2 has no goal: nothing calls GameEventsManager.CompleteGame, so it cannot be "
                 "won (place templates/Goal.json)\n"},
        Breakage{"AWormCounterItsWormsCannotComplete",
                 [](const fs::path& g) { Edit(g / "scenes/Level3.json", "\"condition\": 3", "\"condition\": 4"); },
                 "scenes/Level3.json:5:60: WormManager (/objects/1/components/0/condition): the worm counter's condition "
                 "is 4 but level 3 places 3 worms: it can never be met\n"},
        Breakage{"LevelDataWithOtherWorms",
                 [](const fs::path& g) { Edit(g / "data/levels.json", "[ { \"worms\": 3 }", "[ { \"worms\": 2 }"); },
                 "data/levels.json:2:26: /levels/0/worms: level 1 has 2 worms in its level data but scenes/Level1.json "
                 "places 3\n"},
        Breakage{"AnotherLevelsProgressKey",
                 [](const fs::path& g) { Edit(g / "scenes/Level4.json", "\"key\": \"4\"", "\"key\": \"2\""); },
                 "scenes/Level4.json:8:90: WormManager (/objects/1/components/2/key): level 4 stores its worms as "
                 "\"Progress_2\", which scenes/Level2.json also uses: the two overwrite each other's worms; the level "
                 "grid reads \"Progress_4\": set \"key\": \"4\" with \"keyFormat\": \"Progress_{0}\"\n"},
        Breakage{"AProgressKeyInTheDefaultFormat",
                 [](const fs::path& g) { Edit(g / "scenes/Level5.json", ", \"keyFormat\": \"Progress_{0}\"", ""); },
                 "scenes/Level5.json:8:90: WormManager (/objects/1/components/2/key): level 5 stores its worms as "
                 "\"Level5_5\"; the level grid reads \"Progress_5\": set \"key\": \"5\" with \"keyFormat\": "
                 "\"Progress_{0}\"\n"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

TEST(NewLevelCommandTest, AddsALevelThatAppearsOnTheGridAndKeepsEveryRule) {
    const TempDirectory work("perch-new-level");
    const fs::path game = work / "game";
    fs::copy(fs::path(PERCH_SOURCE_DIR) / "game", game, fs::copy_options::recursive);
    // Removing any preview first means that the file found later was made by the command. The call
    // does not throw when there is none.
    fs::remove(game / "resources/Levels/Previews/21.png");
    const RunResult added = RunPerch(fmt::format("new-level 21 --from 3 --game {}", Quote(game)), work / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(added.status), 0) << added.errors;
    EXPECT_EQ(added.errors, "");
    // The copy starts from level 3, so finding key 21 shows that the progress key was rewritten
    // and not carried over.
    EXPECT_NE(ReadText(game / "scenes/Level21.json").find("\"key\": \"21\", \"keyFormat\": \"Progress_{0}\""), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(game / "resources/Levels/Previews/21.png"));

    const RunResult check = RunPerch(fmt::format("check --game {}", Quote(game)), work / "check.txt");
    EXPECT_EQ(WEXITSTATUS(check.status), 0) << check.errors;
    // Problems in other files may be printed as long as the exit status is 0; only a mention of
    // the new level fails here.
    EXPECT_EQ(check.errors.find("Level21"), std::string::npos) << check.errors;

    // The home grid shows item 21.
    const RunResult home = RunPerch(fmt::format("run --game {} --frames 1 --dump-objects {}", Quote(game), Quote(work / "dump.json")),
                                    work / "run.txt");
    EXPECT_EQ(WEXITSTATUS(home.status), 0) << home.errors;
    EXPECT_NE(ReadText(work / "dump.json").find("\"text\": \"21\""), std::string::npos);

    // Only the next number is a new level: one between others would take over later levels' stored progress.
    const RunResult refused = RunPerch(fmt::format("new-level 5 --game {}", Quote(game)), work / "refused.txt");
    // Level 21 exists by now, so 22 is the one number the command would accept.
    EXPECT_EQ(WEXITSTATUS(refused.status), 1);
    EXPECT_NE(refused.errors.find("the new level is number 22"), std::string::npos) << refused.errors;
}

} // namespace
