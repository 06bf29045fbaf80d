// SPDX-License-Identifier: MIT
// Whole-game flows: the perch command plays game/ headless from an input script, and the tests read what a player
// would leave behind: the traced log, the analytics journal, the preferences store and the final objects.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

/// One level item of the home grid as the final object dump shows it.
struct GridItem {
    int required = 0;
    bool selected = false;
    std::vector<std::string> iconStates;
    std::vector<bool> iconsActive;
};

/// A fresh data directory per test, and perch runs over it.
class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() { fs::create_directories(work_); }
    ~GameFlowTest() override { store_.reset(); }

    /// Plays the game from the home scene with the input script, tracing, and dumps the objects at the end.
    RunResult Play(const std::string& script, const std::string& options = "") {
        store_.reset();
        std::ofstream(work_ / "script.input") << script;
        RunResult run = RunPerch(fmt::format("run --game {} --data {} --input {} --trace --dump-objects {} {}", Quote(kShippedGame),
                                             Quote(data_), Quote(work_ / "script.input"), Quote(work_ / "dump.json"), options),
                                 work_ / "stderr.txt");
        dump_ = Json::parse(std::ifstream(work_ / "dump.json"), nullptr, false);
        return run;
    }

    /// The analytics reports of every run so far, as "event level" words ("start 1").
    std::vector<std::string> LevelReports() const {
        std::vector<std::string> out;
        std::ifstream in(data_ / "analytics.jsonl");
        for (std::string l; std::getline(in, l);) {
            const Json r = Json::parse(l);
            if (r.value("source", "") == "level")
                out.push_back(fmt::format("{} {}", r.value("event", ""), r.value("level", 0)));
        }
        return out;
    }

    /// The preferences store as the last run left it.
    Engine::PreferencesStore& Store() {
        store_ = std::make_unique<Engine::PreferencesStore>();
        Engine::PreferencesFile::Open(*store_, data_);
        return *store_;
    }

    /// The object of the last dump at path (the first one when several share it).
    const Json& Object(const std::string& path) const {
        static const Json none;
        for (const Json& o : dump_["objects"])
            if (o["path"] == path) return o;
        return none;
    }

    /// A component of a dumped object by its type name.
    static const Json& Component(const Json& object, const std::string& type) {
        static const Json none;
        if (object.is_object())
            for (const Json& c : object["components"])
                if (c["type"] == type) return c;
        return none;
    }

    /// The live level items of the last dump by level number; the inactive template is left out. The dump runs
    /// depth first, so the icon objects after an item are that item's own.
    std::map<int, GridItem> Grid() const {
        std::map<int, GridItem> grid;
        GridItem* current = nullptr;
        for (const Json& o : dump_["objects"]) {
            const Json& item = Component(o, "LevelItem");
            if (!item.is_null()) {
                current = nullptr;
                if (!o["activeInHierarchy"].get<bool>()) continue;
                current = &grid[item["fields"]["levelID"].get<int>()];
                current->required = Component(o, "AchievementTarget")["fields"]["target"].get<int>();
                current->selected = item["fields"]["selected"].get<bool>();
                for (const Json& icon : item["fields"]["achievementIcons"])
                    current->iconStates.push_back(icon["state"]);
            } else if (current && o["path"].get<std::string>().find("/Worms/Worm") != std::string::npos) {
                current->iconsActive.push_back(o["active"].get<bool>());
            }
        }
        return grid;
    }

    bool Active(const std::string& path) const { return Object(path).value("activeInHierarchy", false); }
    /// Degrees the bird's drawing is turned against its body, in [0, 360).
    double RigTurn() const {
        const double turn = Object("Bird/Rig")["rotation"][2].get<double>() - Object("Bird")["rotation"][2].get<double>();
        return std::fmod(turn + 360 + 1e-6, 360) - 1e-6;
    }
    bool Interactable(const std::string& path) const {
        return Component(Object(path), "Button")["fields"].value("interactable", false);
    }

    const TempDirectory base_{"perch-flow"};
    const fs::path data_ = base_ / "data";
    const fs::path work_ = base_ / "work";
    Json dump_;
    std::unique_ptr<Engine::PreferencesStore> store_;
};

// From home into level 1, then levels 1 to 4 completed without a worm, each left by its Next button but the last.
const std::string kFourLevelsWithoutWorms = "5 click Canvas/PlayButton\n"
                                            "10 call Managers GameEventsManager CompleteGame\n"
                                            "15 click UI/CompleteDialog/Next\n"
                                            "20 call Managers GameEventsManager CompleteGame\n"
                                            "25 click UI/CompleteDialog/Next\n"
                                            "30 call Managers GameEventsManager CompleteGame\n"
                                            "35 click UI/CompleteDialog/Next\n"
                                            "40 call Managers GameEventsManager CompleteGame\n";

TEST_F(GameFlowTest, ContentChecksAndTheDemoScriptPlaysWithoutErrors) {
    std::string check;
    EXPECT_EQ(Capture(fmt::format("{} check --game {} 2>&1", Quote(PERCH_COMMAND), Quote(kShippedGame)), check), 0) << check;

    std::stringstream demo;
    demo << std::ifstream(kShippedGame / "demo.input").rdbuf();
    const RunResult run = Play(demo.str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.Count("Game Completed!"), 2);
}

TEST_F(GameFlowTest, LevelOneCompletedWithTwoOfThreeWormsStoresItsProgress) {
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                         "10 call WormManager CounterConditionEvent Increase\n"
                         "11 call WormManager CounterConditionEvent Increase\n"
                         "20 call Managers GameEventsManager CompleteGame\n"
                         "25 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.Count("load Level1 (build index 1)"), 1);
    EXPECT_EQ(run.Count("Game Completed!"), 1);
    EXPECT_EQ(LevelReports(), (std::vector<std::string>{"start 1", "complete 1"}));
    auto& store = Store();
    EXPECT_EQ(store.GetString("Progress_1"), R"({"value":2,"condition":3})");
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 1);
    EXPECT_TRUE(Active("UI/CompleteDialog"));
    EXPECT_FALSE(Active("UI/GameOverDialog"));
    EXPECT_EQ(Component(Object("UI/HUD/Worms"), "Text")["fields"]["text"], "2/3");
    EXPECT_EQ(Component(Object("UI/HUD/Level"), "Text")["fields"]["text"], "Level 1");
}

TEST_F(GameFlowTest, NextLevelLoadsWhenTheWormTotalMeetsItsRequirement) {
    // Two worms in level 1 meet level 5's requirement of 2 exactly; levels 2 to 4 need none.
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                         "10 call WormManager CounterConditionEvent Increase\n"
                         "11 call WormManager CounterConditionEvent Increase\n"
                         "20 call Managers GameEventsManager CompleteGame\n"
                         "30 click UI/CompleteDialog/Next\n"
                         "40 call Managers GameEventsManager CompleteGame\n"
                         "50 click UI/CompleteDialog/Next\n"
                         "60 call Managers GameEventsManager CompleteGame\n"
                         "70 click UI/CompleteDialog/Next\n"
                         "80 call Managers GameEventsManager CompleteGame\n"
                         "90 click UI/CompleteDialog/Next\n"
                         "95 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    for (int level = 2; level <= 5; ++level)
        EXPECT_EQ(run.Count(fmt::format("load Level{} (build index {})", level, level)), 1) << level;
    EXPECT_EQ(run.Count("Get Home!"), 0);
    EXPECT_FALSE(Store().HasKey("GoToLevels"));
    EXPECT_EQ(LevelReports().back(), "start 5");
}

TEST_F(GameFlowTest, NextLevelGoesHomeWhenTheWormTotalFallsShort) {
    // Levels 2 to 4 need nothing, level 5 needs two worms and none was collected.
    const std::string toLevel4 = kFourLevelsWithoutWorms;
    // The completion dialog says so and offers the unlock in place of the next button.
    ASSERT_EQ(Play(toLevel4 + "44 quit\n").status, 0);
    EXPECT_FALSE(Active("UI/CompleteDialog/Next"));
    EXPECT_TRUE(Active("UI/CompleteDialog/UnlockNext"));
    EXPECT_TRUE(Active("UI/CompleteDialog/LockHint"));
    EXPECT_EQ(Component(Object("UI/CompleteDialog/LockHint"), "Text")["fields"]["text"], "Level 5: 0/2 worms");

    store_.reset();
    fs::remove_all(data_);
    const RunResult run = Play(toLevel4 + "45 call Managers GameEventsManager NextLevel\n50 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("load Level4 (build index 4)"), 1);
    EXPECT_EQ(run.Count("load Level5 (build index 5)"), 0);
    EXPECT_EQ(run.Count("Get Home!"), 1);
    EXPECT_EQ(run.Count("load Home (build index 0)"), 2);
    auto& store = Store();
    EXPECT_EQ(store.GetInt("GoToLevels"), 1);
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 4);
}

TEST_F(GameFlowTest, HomeGridShowsStoredWormsRequirementsAndTheSelectedLevel) {
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                         "10 call WormManager CounterConditionEvent Increase\n"
                         "11 call WormManager CounterConditionEvent Increase\n"
                         "20 call Managers GameEventsManager CompleteGame\n"
                         "30 click UI/CompleteDialog/Next\n"
                         "31 call WormManager CounterConditionEvent Increase\n"
                         "32 call WormManager CounterConditionEvent Increase\n"
                         "33 call WormManager CounterConditionEvent Increase\n"
                         "40 call Managers GameEventsManager CompleteGame\n"
                         "50 click UI/CompleteDialog/Home\n"
                         "55 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    const auto grid = Grid();
    ASSERT_EQ(grid.size(), 20u);
    // Three worms a level, ten of them free: level n needs 3 (n - 1) - 10.
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(grid.at(level).required, 3 * (level - 1) - 10) << level;
    EXPECT_EQ(grid.at(1).iconStates, (std::vector<std::string>{"Completed", "Completed", "UnCompleted"}));
    EXPECT_EQ(grid.at(1).iconsActive, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(grid.at(2).iconStates, (std::vector<std::string>{"Completed", "Completed", "Completed"}));
    EXPECT_EQ(grid.at(3).iconsActive, (std::vector<bool>{false, false, false}));
    for (const auto& [level, item] : grid) EXPECT_EQ(item.selected, level == 3) << level;
    EXPECT_EQ(Component(Object("Canvas/WormTotal"), "Text")["fields"]["text"], "Worms: 5");
    // Five worms meet level 3's requirement of none.
    EXPECT_TRUE(Interactable("Canvas/StartView/Play"));
    EXPECT_FALSE(Active("Canvas/StartView/Unlock"));
}

TEST_F(GameFlowTest, UnlockEnablesPlayAndSurvivesARestart) {
    // Five levels without worms (the fourth's next button goes home, Continue plays the fifth): level 6 needs
    // five and is selected, locked.
    RunResult run = Play(kFourLevelsWithoutWorms +
                   "45 call Managers GameEventsManager NextLevel\n"
                   "50 call Canvas/StartView LevelStartView Unlock\n"
                   "52 click Canvas/PlayButton\n"
                   "55 call Managers GameEventsManager CompleteGame\n"
                   "60 click UI/CompleteDialog/Home\n"
                   "65 click Canvas/StartView/Play\n"
                   "70 click Canvas/PlayButton\n"
                   "75 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(Store().GetInt("LastCompletedLevel"), 5);
    EXPECT_TRUE(Grid().at(6).selected);
    EXPECT_EQ(Grid().at(6).required, 5);
    EXPECT_FALSE(Interactable("Canvas/StartView/Play"));
    EXPECT_TRUE(Active("Canvas/StartView/Unlock"));
    EXPECT_TRUE(Active("Canvas/StartView/LockedHint"));
    EXPECT_EQ(run.Count("load Level6 (build index 6)"), 0) << "neither a locked play button nor Continue starts it";
    EXPECT_EQ(Component(Object("Canvas/StartView/LockedHint"), "Text")["fields"]["text"], "Locked: 0/5 worms");

    // The unlock costs a watched video (loaded about half a second after start): five seconds of it, then its
    // reward unlocks the level.
    run = Play("40 click Canvas/StartView/Unlock\n200 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_FALSE(Interactable("Canvas/StartView/Play")) << "not before the video ends";
    run = Play("40 click Canvas/StartView/Unlock\n400 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("OnRewardComplete Invoked"), 1);
    EXPECT_TRUE(Interactable("Canvas/StartView/Play"));
    EXPECT_FALSE(Active("Canvas/StartView/Unlock"));
    EXPECT_EQ(Grid().at(6).required, 0);
    EXPECT_EQ(Store().GetInt("UnlockLevel6"), 1);

    run = Play("5 click Canvas/StartView/Play\n10 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("load Level6 (build index 6)"), 1);
    EXPECT_EQ(LevelReports().back(), "start 6");
}

TEST_F(GameFlowTest, AnUnlockWithNoVideoToWatchSaysSoInsteadOfDoingNothing) {
    // No ad network fills (a phone offline): each unlock button, pressed, tells the player why nothing plays.
    RunResult run = Play(kFourLevelsWithoutWorms +
                             "100 click UI/CompleteDialog/UnlockNext\n"
                             "110 quit\n",
                         "--ads nofill");
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(Active("UI/CompleteDialog/UnlockNext"));
    EXPECT_TRUE(Active("UI/CompleteDialog/LockHint"));
    EXPECT_EQ(Component(Object("UI/CompleteDialog/LockHint"), "Text")["fields"]["text"], "No video yet, try again soon");
    EXPECT_EQ(run.Count("load Level5 (build index 5)"), 0);

    // Level 6 on the home grid, locked.
    run = Play("5 click Canvas/Levels/Content/Triple/Item[3]\n10 click Canvas/StartView/Unlock\n15 quit\n", "--ads nofill");
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(Active("Canvas/StartView/Unlock"));
    EXPECT_TRUE(Active("Canvas/StartView/LockedHint"));
    EXPECT_EQ(Component(Object("Canvas/StartView/LockedHint"), "Text")["fields"]["text"], "No video yet, try again soon");
    EXPECT_FALSE(Interactable("Canvas/StartView/Play"));
}

TEST_F(GameFlowTest, GameOverReviveAndGameOverAgainGiveTwoFailReports) {
    // The revive button offers the rewarded video, loaded since the home screen; the simulated viewer watches it
    // to the end (five seconds), and its reward revives the bird.
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                         "40 call Managers GameEventsManager GameOver\n"
                         "41 call Managers GameEventsManager GameOver\n"
                         "75 click UI/GameOverDialog/Revive\n"
                         "420 call Managers GameEventsManager GameOver\n"
                         "455 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // Both offers of the game-over dialog, the revive and the skip, are allowed at the first game over; at the
    // second only the skip, which has no countdown.
    EXPECT_EQ(run.Count("Reward suggestion is allowed"), 3);
    EXPECT_EQ(run.Count("OnRewardComplete Invoked"), 1);
    EXPECT_EQ(run.Count("Game Over!"), 2);
    EXPECT_EQ(LevelReports(), (std::vector<std::string>{"start 1", "fail 1", "fail 1"}));
    EXPECT_TRUE(Active("UI/GameOverDialog"));
    // The second game over comes inside the reward countdown: no offer this time.
    EXPECT_FALSE(Active("UI/GameOverDialog/Revive"));
    EXPECT_EQ(Component(Object("Managers"), "GameLock")["properties"]["TimeScale"], 0.0);
}

TEST_F(GameFlowTest, AGameOverShowsTheHitBeforeItsDialogAndAReviveUndoesIt) {
    const std::string untilGameOver = "5 click Canvas/PlayButton\n14 tap right\n40 call Managers GameEventsManager GameOver\n";
    // A few frames in: the screen flashes, the bird tumbles, the dialog waits.
    ASSERT_EQ(Play(untilGameOver + "44 quit\n").status, 0);
    EXPECT_FALSE(Active("UI/GameOverDialog"));
    EXPECT_GT(Component(Object("UI/Flash"), "Image")["fields"]["color"][3].get<double>(), 0.1);
    EXPECT_GT(RigTurn(), 10);
    // Then the dialog; a revive puts the bird upright where it was.
    ASSERT_EQ(Play(untilGameOver + "74 quit\n").status, 0);
    EXPECT_TRUE(Active("UI/GameOverDialog"));
    ASSERT_EQ(Play(untilGameOver + "75 click UI/GameOverDialog/Revive\n430 quit\n").status, 0);
    EXPECT_NEAR(RigTurn(), 0, 1e-3);
    EXPECT_NEAR(Object("Bird/Rig")["position"][1].get<double>(), Object("Bird")["position"][1].get<double>(), 1e-4);
}

TEST_F(GameFlowTest, ARevivedBirdComesBackWhereTheLevelPlacedIt) {
    // Level 1 places the bird at (-3, 0.7); a hop to the right carries it away before the game over.
    const std::string untilGameOver = "5 click Canvas/PlayButton\n"
                                      "14 tap right\n"
                                      "40 call Managers GameEventsManager GameOver\n";
    ASSERT_EQ(Play(untilGameOver + "74 quit\n").status, 0);
    const Json away = Object("Bird")["position"];
    EXPECT_GT(away[0].get<double>(), -2.5) << away;

    // The watched video's reward revives the bird at its start, at rest, and the level goes on.
    const RunResult run = Play(untilGameOver + "75 click UI/GameOverDialog/Revive\n430 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("OnRewardComplete Invoked"), 1);
    const Json back = Object("Bird")["position"];
    EXPECT_NEAR(back[0].get<double>(), -3, 0.05) << back;
    // It has dropped from there onto the ground below (its radius above y = 0).
    EXPECT_NEAR(back[1].get<double>(), 0.32, 0.05) << back;
    EXPECT_FALSE(Active("UI/GameOverDialog"));
}

TEST_F(GameFlowTest, LeavingTheGameInPlayPausesTheLevelButNotAnEndedOne) {
    // Focus lost or the app sent away: the level's pause dialog opens and time stops until the player resumes.
    ASSERT_EQ(Play("5 click Canvas/PlayButton\n14 tap right\n30 pause\n35 resume\n40 quit\n").status, 0);
    EXPECT_TRUE(Active("UI/PauseDialog"));
    EXPECT_EQ(Component(Object("Managers"), "GameLock")["properties"]["TimeScale"], 0.0);

    // After a game over the pause button is hidden: leaving then opens nothing over the game-over dialog.
    ASSERT_EQ(Play("5 click Canvas/PlayButton\n14 tap right\n20 call Managers GameEventsManager GameOver\n"
                   "60 pause\n65 resume\n70 quit\n").status, 0);
    EXPECT_FALSE(Active("UI/PauseDialog"));
    EXPECT_TRUE(Active("UI/GameOverDialog"));
}

TEST_F(GameFlowTest, PAndTheBackKeyOpenAndCloseThePauseDialog) {
    struct Case {
        const char* keys;
        bool open;
    };
    for (const Case& c : {Case{"20 key p\n", true}, Case{"20 key p\n25 key p\n", false},
                          Case{"20 key escape\n", true}, Case{"20 key escape\n25 key escape\n", false},
                          Case{"20 key p\n25 key escape\n", false}, Case{"20 key escape\n25 key p\n", false}}) {
        ASSERT_EQ(Play(std::string("5 click Canvas/PlayButton\n14 tap right\n") + c.keys + "40 quit\n").status, 0);
        EXPECT_EQ(Active("UI/PauseDialog"), c.open) << c.keys;
        EXPECT_EQ(Component(Object("Managers"), "GameLock")["properties"]["TimeScale"], c.open ? 0.0 : 1.0) << c.keys;
    }
}

TEST_F(GameFlowTest, ReplayReportsANewStartWithBothFlagsCleared) {
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                         "10 call Managers GameEventsManager GameOver\n"
                         "11 call Managers GameEventsManager CompleteGame\n"
                         "15 click UI/CompleteDialog/Replay\n"
                         "20 call Managers GameEventsManager GameOver\n"
                         "21 call Managers GameEventsManager CompleteGame\n"
                         "25 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.Count("Game Replaying!"), 1);
    EXPECT_EQ(run.Count("load Level1 (build index 1)"), 2);
    EXPECT_EQ(run.Count("Game Over!"), 2);
    EXPECT_EQ(run.Count("Game Completed!"), 2);
    EXPECT_EQ(LevelReports(),
              (std::vector<std::string>{"start 1", "fail 1", "complete 1", "start 1", "fail 1", "complete 1"}));
}

TEST_F(GameFlowTest, SkipGoesToTheNextLevelAndHomeFromTheLastOne) {
    struct Case {
        int last;
        std::string next;
        int homeLoads;
    };
    for (const Case& c : {Case{0, "load Level2 (build index 2)", 1}, Case{19, "Get Home!", 2}}) {
        SCOPED_TRACE(c.last);
        store_.reset();
        fs::remove_all(data_);
        Store().SetInt("LastCompletedLevel", c.last);
        store_.reset();
        // The skip costs a watched video; its reward unlocks the next level for good and goes there.
        const RunResult run = Play("5 click Canvas/PlayButton\n"
                             "40 call Managers GameEventsManager GameOver\n"
                             "75 click UI/GameOverDialog/Skip\n"
                             "450 quit\n");
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.Count(fmt::format("load Level{} (build index {})", c.last + 1, c.last + 1)), 1);
        EXPECT_EQ(run.Count(c.next), 1);
        EXPECT_EQ(run.Count("load Home (build index 0)"), c.homeLoads);
        EXPECT_EQ(run.Count("Get Home!"), c.homeLoads - 1);
        EXPECT_EQ(Store().GetInt("LastCompletedLevel"), c.last) << "a skipped level is not completed";
        EXPECT_EQ(Store().HasKey(fmt::format("UnlockLevel{}", c.last + 2)), c.last == 0);
    }
}

// The completion dialog lights one star per worm collected, and leaves the other stars off.
TEST_F(GameFlowTest, TheStarsCountTheWormsCollected) {
    ASSERT_EQ(Play("5 click Canvas/PlayButton\n"
                   "10 call WormManager CounterConditionEvent Increase\n"
                   "11 call WormManager CounterConditionEvent Increase\n"
                   "20 call Managers GameEventsManager CompleteGame\n"
                   "200 quit\n").status, 0);
    const auto alpha = [this](const char* star) {
        return Component(Object(std::string("UI/CompleteDialog/Stars/") + star), "Image")["properties"]["Color"][3].get<double>();
    };
    EXPECT_NEAR(alpha("Star1"), 1, 1e-3);
    EXPECT_NEAR(alpha("Star2"), 1, 1e-3);
    EXPECT_NEAR(alpha("Star3"), 0.25, 1e-2);
}

// No interstitial for a new player, and never over the win: a few minutes into the run and past three completed
// levels, it comes once the player leaves the completion dialog.
TEST_F(GameFlowTest, InterstitialsWaitForASettledPlayerAndTheDialogsExit) {
    const std::string win = "5 click Canvas/PlayButton\n20 call Managers GameEventsManager CompleteGame\n";
    RunResult run = Play(win + "200 click UI/CompleteDialog/Home\n210 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("Try show interstitial"), 0);
    EXPECT_EQ(run.Count("Interstitial held back for a new player"), 1);

    store_.reset();
    fs::remove_all(data_);
    Store().SetInt("LastCompletedLevel", 3);
    store_.reset();
    // Four minutes into the run: the win itself asks for nothing, leaving the dialog does.
    run = Play("5 click Canvas/PlayButton\n14400 call Managers GameEventsManager CompleteGame\n14500 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("Check interstitial showing script countdown"), 0);
    run = Play("5 click Canvas/PlayButton\n14400 call Managers GameEventsManager CompleteGame\n"
               "14500 click UI/CompleteDialog/Replay\n14510 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("Showing interstitial is allowed by script countdown"), 1);
}

// A fresh player's first session, made from the level replays by scripts/fresh-session: Continue into level 1,
// four levels in a row through Next level with a death and a watched revive in level 3, home, the locked level 8
// unlocked by a watched video and won; no interstitial in the first minutes.
TEST_F(GameFlowTest, AFreshPlayersFirstSessionGoesThroughEveryOffer) {
    const std::string made = fmt::format("PERCH={} {} {} > /dev/null", Quote(PERCH_COMMAND),
                                         Quote(fs::path(PERCH_SOURCE_DIR) / "scripts" / "fresh-session"), Quote(work_ / "session"));
    ASSERT_EQ(std::system(made.c_str()), 0);
    std::ifstream in(work_ / "session" / "session.input");
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const RunResult run = Play(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    for (int level : {1, 2, 3, 4, 8}) EXPECT_EQ(run.Count(fmt::format("load Level{} (build index {})", level, level)), 1) << level;
    EXPECT_EQ(run.Count("Game Over!"), 1);
    EXPECT_EQ(run.Count("OnRewardComplete Invoked"), 2) << "the revive and the unlock";
    EXPECT_EQ(run.Count("Game Completed!"), 5);
    EXPECT_EQ(run.Count("Get Home!"), 1);
    EXPECT_EQ(run.Count("Showing interstitial is allowed by script countdown"), 0);
    EXPECT_EQ(Store().GetInt("UnlockLevel8"), 1);
    EXPECT_EQ(Store().GetInt("LastCompletedLevel"), 8);
    EXPECT_EQ(LevelReports().back(), "complete 8");
}

} // namespace
