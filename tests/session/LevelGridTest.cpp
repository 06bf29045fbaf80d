// SPDX-License-Identifier: MIT
#include "session/LevelManager.h"

#include "HomeScene.h"

namespace Perch::Testing {
namespace {

using Engine::Preferences;

// Checks how the home screen turns a level count and the stored preferences into a grid of
// selectable levels. Where a test needs stored keys it writes them before BuildHome, because the
// build reads them to work out requirements, icons, worm totals and the first selection. The
// optional callback passed to BuildHome changes the LevelManager's settings for that build. Tests
// that start a level also register build scenes, with the home scene at index 0 so that a level's
// number equals its scene index. The last test pins the names under which the screen's classes are
// registered.
std::vector<int> LevelsUnder(const Engine::SceneObject& container) {
    std::vector<int> out;
    // Ids are collected in child order, so the comparisons also pin the order of items inside a
    // container.
    for (const auto& child : container.children()) out.push_back(child->GetComponent<UI::LevelItem>()->LevelID());
    return out;
}

class LevelGridTest : public HomeSceneTest {};

TEST_F(LevelGridTest, TwelveLevelsRunInRowsOfThreeAndTwo) {
    BuildHome(12);
    // Rows alternate between three and two items, five levels a cycle: 1-3 go to the triple
    // container, 4-5 to the double one, 6-8 and 9-10 repeat this, and 11-12 leave the last row of
    // three partly filled.
    EXPECT_EQ(LevelsUnder(*triple), (std::vector<int>{1, 2, 3, 6, 7, 8, 11, 12}));
    EXPECT_EQ(LevelsUnder(*doubles), (std::vector<int>{4, 5, 9, 10}));
    EXPECT_EQ(Management::LevelManager::minLevelSceneID, 1);
    // With the first level at scene 1, twelve levels end at 1 + 12 - 1 = 12. The range is static,
    // so code in other scenes can read it.
    EXPECT_EQ(Management::LevelManager::maxLevelSceneID, 12);
    for (int level = 1; level <= 12; ++level) {
        EXPECT_EQ(Item(level).sceneID, level);
        EXPECT_EQ(Item(level).idField->text(), std::to_string(level));
        EXPECT_TRUE(Item(level).gameObject().activeSelf());
    }
}

TEST_F(LevelGridTest, WithoutStoredKeysRequirementsGrowByTheWormsOfEarlierLevels) {
    BuildHome(6, [](Management::LevelManager& m) { m.minCompleted = 3; });
    // Each level holds three worms and five are free, so level n needs 3 * (n - 1) - 5: level 1
    // gives -5, level 4 gives 9 - 5 = 4. Negative results are kept as they are, not raised to
    // zero.
    const std::vector<int> expected{-5, -2, 1, 4, 7, 10};
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // Level numbers start at 1 while the level data is indexed from 0, hence the shift by one.
        EXPECT_EQ(levels->levels[static_cast<size_t>(level - 1)].required, expected[static_cast<size_t>(level - 1)]);
        EXPECT_EQ(Item(level).target->Target(), expected[static_cast<size_t>(level - 1)]);
        // Availability follows minCompleted here, not the worms: level 3 needs one worm and none
        // is collected, yet it is available.
        EXPECT_EQ(Item(level).Available(), level <= 3);
        // One character stands for each of the three worms, and a level that was not completed has
        // dashes even when it is available.
        EXPECT_EQ(Icons(level), "---");
    }
    EXPECT_EQ(view->Selected(), &Item(1));
    EXPECT_TRUE(Item(1).Selected());
    EXPECT_TRUE(play->interactable());
    EXPECT_EQ(Worms(), 0);
}

TEST_F(LevelGridTest, FourCompletedLevelsOpenTheFifthAndStartIt) {
    // Only the completion record is stored. The progress of levels 1 to 4 is left out on purpose,
    // so the build has to supply it.
    Preferences::SetInt("LastCompletedLevel", 4);
    BuildHome(8);
    // Four completed levels open one more. Level 6 stays closed although its requirement of 3 * 5
    // - 5 = 10 is covered by the 12 worms collected.
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(Item(level).Available(), level <= 5) << level;
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(Icons(level), "CCC");
        // A completed level without a progress record is given a full one, and it is written to
        // the store as well as to the level data.
        EXPECT_EQ(Preferences::GetString(UI::LevelItem::ProgressKey(level)), R"({"value":3,"condition":3})");
        EXPECT_EQ(levels->levels[static_cast<size_t>(level - 1)].collected, 3);
    }
    // Level 5 is open but not completed, so building the grid must not create a record for it.
    EXPECT_FALSE(Preferences::HasKey("Progress_5"));
    EXPECT_EQ(Worms(), 12);
    EXPECT_EQ(view->Selected(), &Item(5));

    for (int i = 0; i <= 8; ++i) runtime.scenes().AddBuildScene(i == 0 ? "Home" : "Level" + std::to_string(i), [](auto&) { return true; });
    manager->StartCurrent();
    // The loaded scene is checked after a frame has run, since StartCurrent only asks for the
    // load.
    runtime.Frame();
    EXPECT_EQ(Management::LevelManager::currentLevel, 5);
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), 5);
}

TEST_F(LevelGridTest, EveryLevelCompletedSelectsAndStartsTheFirst) {
    Preferences::SetInt("LastCompletedLevel", 5);
    BuildHome(5);
    for (int level = 1; level <= 5; ++level) EXPECT_TRUE(Item(level).Available());
    // There is no level 6 to move on to, so the selection returns to level 1 instead of staying on
    // the last one.
    EXPECT_EQ(view->Selected(), &Item(1));
    for (int i = 0; i <= 5; ++i) runtime.scenes().AddBuildScene("S" + std::to_string(i), [](auto&) { return true; });
    manager->StartCurrent();
    runtime.Frame();
    EXPECT_EQ(Management::LevelManager::currentLevel, 1);
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), 1);
}

TEST_F(LevelGridTest, WithoutALevelCountTheGridHoldsEveryLevelSceneOfTheBuildList) {
    // The home scene and seven level scenes from build index 1: adding a level is listing its scene.
    for (int i = 0; i <= 7; ++i) runtime.scenes().AddBuildScene(i == 0 ? "Home" : "Level" + std::to_string(i), [](auto&) { return true; });
    // The callback replaces the count of 7 with 0, which makes the manager count the scenes
    // itself: eight in the list, less the one before the first level, gives 7.
    BuildHome(7, [](Management::LevelManager& m) { m.levelCount = 0; });
    EXPECT_EQ(manager->LevelCount(), 7);
    EXPECT_EQ(manager->levelItems.size(), 7u);
    EXPECT_EQ(Item(7).sceneID, 7);
    EXPECT_EQ(Management::LevelManager::maxLevelSceneID, 7);
    // A count given in scene data still wins.
    BuildHome(7, [](Management::LevelManager& m) { m.levelCount = 3; });
    EXPECT_EQ(manager->levelItems.size(), 3u);
}

TEST_F(LevelGridTest, AnUnlockedLevelNeedsNothingButStillCountsForLaterLevels) {
    Preferences::SetString("UnlockLevel4", "any value: only presence counts");
    BuildHome(6);
    // Without the key level 4 would need 3 * 3 - 5 = 4 worms.
    EXPECT_EQ(levels->levels[3].required, 0);
    EXPECT_EQ(Item(4).target->Target(), 0);
    // Level 5 still needs 3 * 4 - 5 = 7, the same as without the key, so unlocking a level does
    // not make later ones cheaper.
    EXPECT_EQ(levels->levels[4].required, 7);
}

TEST_F(LevelGridTest, AutoUnlockClearsEveryRequirementWithoutTouchingTheStore) {
    BuildHome(6, [](Management::LevelManager& m) { m.autoUnlock = true; });
    for (const auto& level : levels->levels) EXPECT_EQ(level.required, 0);
    // A stored key would keep its level unlocked after autoUnlock is switched off again, so the
    // setting must leave none behind.
    for (int level = 1; level <= 6; ++level) EXPECT_FALSE(Preferences::HasKey("UnlockLevel" + std::to_string(level)));
}

TEST_F(LevelGridTest, TheGridRestoresStoredWormsIntoTheLevelDataAndTheAchievement) {
    Preferences::SetInt("LastCompletedLevel", 3);
    Preferences::SetString("Progress_1", R"({"value":2,"condition":3})");
    Preferences::SetString("Progress_2", R"({"value":0,"condition":3})");
    BuildHome(4);
    // The four levels cover the four cases: two of three worms found, completed with none found,
    // completed without a record and so counted as full, and not completed.
    EXPECT_EQ(Icons(1), "CCU");
    EXPECT_EQ(Icons(2), "UUU");
    EXPECT_EQ(Icons(3), "CCC");
    EXPECT_EQ(Icons(4), "---");
    // The sum is 2 + 0 + 3 + 0; the three come from level 3, which has no stored record.
    EXPECT_EQ(Worms(), 5);
    EXPECT_EQ(levels->GetAllCollected(), 5);
    EXPECT_EQ(levels->levels[0].collected, 2);
    // Supplying full progress applies only where a record is absent; an existing partial one must
    // survive the build unchanged.
    EXPECT_EQ(Preferences::GetString("Progress_1"), R"({"value":2,"condition":3})");
}

// Scene data, listeners and object dumps reach the screen's classes by these names, fields in declared order.
TEST_F(LevelGridTest, TheRegistryNamesTheSelectionScreensMembers) {
    struct Names {
        const char* type;
        std::vector<std::string> fields, properties, operations, events;
    };
    // A member that is added, renamed or moved in a type's registration needs the same change in
    // its row here.
    const std::vector<Names> table{
        {"UI.AchievementIcon", {"image", "completedColor", "uncompletedColor", "state"}, {"State"}, {"State"}, {}},
        {"UI.LevelItem",
         {"levelID", "sceneID", "idField", "achievementIcons", "startView", "target", "levelManager", "available",
          "selected"},
         {"LevelID", "Available", "Selected"},
         {"LevelID", "Available", "Selected", "SelectItem", "StartLevel", "SetEnabled"},
         {"OnAvailable", "OnUnAvailable", "OnSelected", "OnUnSelected"}},
        {"UI.LevelStartView",
         {"selected", "previewKey", "levelManager", "preview", "play", "unlock", "unlocked"},
         {"Selected"},
         {"Selected", "SelectItem", "StartLevel", "CheckUnlocked", "Unlock", "SetEnabled"},
         {"OnLockedItem"}},
        {"UnlockLvl", {"levelsData"}, {}, {"UnlockCurrent", "SetEnabled"}, {}},
        {"UI.CurrentLevelText", {"format"}, {}, {"SetEnabled"}, {"OnLevelText"}},
        {"UI.GameCompleteDialog", {"levelData"}, {}, {"ContinueGame", "SetEnabled"}, {}},
        {"Management.LevelManager",
         {"autoUnlock", "firstLevelSceneID", "levelCount", "minCompleted", "tripleContainer", "doubleContainer",
          "itemOriginal", "levelItems", "levelDataCollection", "achievementName", "achievementManager",
          "freeWormsToContinue", "achievement"},
         {"Achievement"},
         {"GenerateLevelGrid", "StartCurrent", "SetEnabled"},
         {}},
        {"Management.LevelWormsManager", {"levelData", "wormCounter"}, {}, {"Complete", "SetEnabled"}, {}},
    };
    for (const auto& row : table) {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Global().Find(row.type);
        // This must be an ASSERT, because the loops below dereference the pointer; it also ends
        // the test at the first type that is not registered.
        ASSERT_NE(type, nullptr) << row.type;
        std::vector<std::string> fields, properties, operations, events;
        for (const auto& f : type->fields) fields.push_back(f.name);
        for (const auto& p : type->properties) properties.push_back(p.name);
        for (const auto& o : type->operations) operations.push_back(o.name);
        for (const auto& e : type->events) events.push_back(e.name);
        // Comparing whole vectors catches extra members and a changed order as well as absent
        // names.
        EXPECT_EQ(fields, row.fields) << row.type;
        EXPECT_EQ(properties, row.properties) << row.type;
        EXPECT_EQ(operations, row.operations) << row.type;
        EXPECT_EQ(events, row.events) << row.type;
    }
}

} // namespace
} // namespace Perch::Testing
