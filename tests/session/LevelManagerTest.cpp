// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "core/scene/Scene.h"
#include "session/GetCurrentLevelID.h"
#include "session/LevelDataCollection.h"
#include "session/LevelManager.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Management::LevelDataCollection;
using Management::LevelManager;

namespace {

// Home at 0, Level1..Level4 at 1..4.
class LevelManagerTest : public GameTest {
protected:
    // Scenes get their index from the order of registration, which makes a level's number its
    // scene index. The builders create nothing, because the tests look only at indices and names.
    LevelManagerTest() {
        runtime.scenes().AddBuildScene("Home", [](SceneBuilder&) { return true; });
        for (int i = 1; i <= 4; ++i) runtime.scenes().AddBuildScene("Level" + std::to_string(i), [](SceneBuilder&) { return true; });
    }
    // These statics outlive the fixture, and the tests rely on starting from zero: one completes
    // level 0 and another expects an empty range.
    ~LevelManagerTest() override { LevelManager::currentLevel = LevelManager::minLevelSceneID = LevelManager::maxLevelSceneID = 0; }
};

TEST_F(LevelManagerTest, TheCompletionRecordNeverDecreases) {
    LevelManager::CompleteCurrentLevel();
    EXPECT_FALSE(Preferences::HasKey("LastCompletedLevel")) << "level 0 changes nothing";
    LevelManager::currentLevel = 3;
    LevelManager::CompleteCurrentLevel();
    EXPECT_EQ(LevelManager::LastCompletedLevel(), 3);
    LevelManager::currentLevel = 2;
    // Replaying level 2 after finishing level 3 must keep the record at 3, or levels already
    // opened would close again.
    LevelManager::CompleteCurrentLevel();
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 3);
}

TEST_F(LevelManagerTest, NextLevelExistsOnlyInLevelScenesBeforeTheLast) {
    runtime.scenes().LoadSceneNow(2);
    // Both limits are still 0, so scene 2 lies outside the range although another scene follows
    // it.
    EXPECT_FALSE(LevelManager::NextLevelExists()) << "the range is empty until the grid sets it";
    LevelManager::minLevelSceneID = 1;
    LevelManager::maxLevelSceneID = 4;
    // Index 0 is the home scene, below the range, and index 4 is the last level; only 1 to 3 have
    // a successor.
    const bool expected[] = {false, true, true, true, false};
    for (int index = 0; index <= 4; ++index) {
        runtime.scenes().LoadSceneNow(index);
        EXPECT_EQ(LevelManager::NextLevelExists(), expected[index]) << index;
    }
}

TEST_F(LevelManagerTest, NextLevelLoadsTheFollowingSceneAndCountsUp) {
    LevelManager::currentLevel = 3;
    runtime.scenes().LoadSceneNow(3);
    LevelManager::NextLevel();
    // The number changes at once, while the scene is checked only after the next frame.
    EXPECT_EQ(LevelManager::currentLevel, 4);
    runtime.Frame();
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "Level4");
}

TEST_F(LevelManagerTest, LevelDataSumsCollectedAndHandsTheLevelNumberOut) {
    LevelDataCollection data;
    EXPECT_EQ(data.GetAllCollected(), 0);
    data.levels.resize(3);
    EXPECT_EQ(data.levels[0].Worms(), 3);
    data.levels[0].collected = 2;
    data.levels[2].collected = 3;
    EXPECT_EQ(data.GetAllCollected(), 5);
    // Three entries have the indices 0 to 2, so 3 is the first one past the end and yields null.
    EXPECT_EQ(data.At(3), nullptr);

    // The level number is handed out as it stands, without being checked against the level data or
    // the scene range.
    LevelManager::currentLevel = 7;
    auto& get = runtime.CreateObject("Id").AddComponent<Events::GetCurrentLevelID>();
    int got = 0;
    get.OnLevelID.AddListener(nullptr, [&got](int n) { got = n; });
    get.Get();
    EXPECT_EQ(got, 7);
}

} // namespace
