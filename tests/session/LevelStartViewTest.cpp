// SPDX-License-Identifier: MIT
#include "session/LevelStartView.h"

#include "HomeScene.h"
#include "events/CounterConditionEvent.h"
#include "session/CurrentLevelText.h"
#include "session/LevelWormsManager.h"
#include "session/UnlockLvl.h"

namespace Perch::Testing {
namespace {

using Engine::Preferences;

// Checks what selecting, starting and unlocking a level does on the home screen, and how odd
// stored progress is shown. Selecting through the view raises the item's events, replaces the
// preview and updates the play and unlock controls, and starting a level uses that selection.
// Unlocking clears the requirement in the shared level data and writes a preference key that later
// grid builds read. The last three tests create their own objects instead of calling BuildHome.
class LevelStartViewTest : public HomeSceneTest {};

TEST_F(LevelStartViewTest, ReselectingUnselectsSelectsAndReloadsThePreview) {
    BuildHome(4);
    std::vector<std::string> events;
    Item(3).OnSelected.AddListener(nullptr, [&] { events.push_back("selected"); });
    Item(3).OnUnSelected.AddListener(nullptr, [&] { events.push_back("unselected"); });
    view->SelectItem(&Item(3));
    ASSERT_NE(preview->sprite(), nullptr);
    EXPECT_EQ(preview->sprite()->width(), 4);
    // A weak pointer watches the sprite without keeping it alive. A shared pointer held here would
    // prevent the release that is checked below.
    std::weak_ptr<Engine::Sprite> first = preview->sprite();
    view->SelectItem(&Item(3));
    // Selecting the item that is already selected is not ignored: it is unselected and selected
    // again, which also reloads its preview.
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "unselected", "selected"}));
    EXPECT_TRUE(first.expired()) << "the shown preview is released before the next one loads";
    ASSERT_NE(preview->sprite(), nullptr);
    std::weak_ptr<Engine::Sprite> second = preview->sprite();
    view->SelectItem(&Item(2));
    EXPECT_EQ(preview->sprite(), nullptr) << "a missing preview leaves the image empty";
    EXPECT_TRUE(second.expired());
}

TEST_F(LevelStartViewTest, ALockedLevelShowsTheUnlockControlUntilUnlockedForGood) {
    BuildHome(4);
    view->SelectItem(&Item(3));
    EXPECT_FALSE(play->interactable());
    EXPECT_TRUE(unlock->gameObject().activeSelf());
    // BuildHome selects the available level 1 by itself, so the event counted here belongs to the
    // selection of level 3.
    EXPECT_EQ(lockedEvents, 1);

    view->Unlock();
    EXPECT_TRUE(play->interactable());
    EXPECT_FALSE(unlock->gameObject().activeSelf());
    // Unlocking refreshes the controls without raising the locked event a second time.
    EXPECT_EQ(lockedEvents, 1);
    // The requirement was 2 * 3 - 5 = 1 before the unlock.
    EXPECT_EQ(levels->levels[2].required, 0);
    EXPECT_EQ(Item(3).target->Target(), 0);
    EXPECT_EQ(Preferences::GetInt("UnlockLevel3"), 1);

    // The flush comes before the store is reopened, so that the key is read back from what was
    // saved.
    Preferences::Flush();
    ReopenStore();
    EXPECT_EQ(Preferences::GetInt("UnlockLevel3"), 1);
    // Building the grid again computes the requirements anew, so the 0 for level 3 now comes from
    // the stored key and not from the earlier call to Unlock.
    manager->GenerateLevelGrid();
    EXPECT_EQ(levels->levels[2].required, 0);
    // Level 4 keeps 3 * 3 - 5 = 4, since the worms of the unlocked level 3 still count.
    EXPECT_EQ(levels->levels[3].required, 4);
}

TEST_F(LevelStartViewTest, StartLevelLoadsTheSelectedLevelsScene) {
    for (int i = 0; i <= 4; ++i) runtime.scenes().AddBuildScene("S" + std::to_string(i), [](auto&) { return true; });
    BuildHome(4);
    view->SelectItem(&Item(3));
    view->StartLevel();
    runtime.Frame();
    EXPECT_EQ(Management::LevelManager::currentLevel, 3);
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), 3);
}

TEST_F(LevelStartViewTest, StartLevelWithoutSelectionDoesNothing) {
    BuildHome(2);
    // BuildHome leaves a level selected, so the selection has to be cleared explicitly to reach
    // this case.
    view->SelectItem(nullptr);
    view->StartLevel();
    runtime.Frame();
    EXPECT_EQ(Management::LevelManager::currentLevel, 0);
}

// Records the stores must not produce: the item never crashes and never rewrites what is stored.
struct StoredCase {
    const char* text;
    // One character per icon: C collected, U missed, dash not used by the record.
    const char* icons;
    // Expected both as the achievement's count and as the collected worms in the level data.
    int worms;
};

class OddStoredProgressTest : public HomeSceneTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(OddStoredProgressTest, ShowsWhatFitsAndKeepsTheStoredText) {
    // Level 1 has to be completed for its icons to show a result at all.
    Preferences::SetInt("LastCompletedLevel", 1);
    Preferences::SetString("Progress_1", GetParam().text);
    BuildHome(2);
    EXPECT_EQ(Icons(1), GetParam().icons);
    EXPECT_EQ(Worms(), GetParam().worms);
    EXPECT_EQ(levels->levels[0].collected, GetParam().worms);
    EXPECT_EQ(Preferences::GetString("Progress_1"), GetParam().text);
}

// The condition sets how many icons are used and the value how many are marked collected, but the
// worm count is not capped by either. So 5 of 6 fills all three icons and counts 5, and 3 of 1
// uses one icon and still counts 3. A negative or missing value counts as 0, and text that is no
// record shows three missed worms.
INSTANTIATE_TEST_SUITE_P(Records, OddStoredProgressTest,
                         ::testing::Values(StoredCase{R"({"value":5,"condition":6})", "CCC", 5},
                                           StoredCase{R"({"value":3,"condition":1})", "C--", 3},
                                           StoredCase{R"({"value":-2,"condition":3})", "UUU", 0},
                                           StoredCase{"not a record", "UUU", 0},
                                           StoredCase{R"({"condition":2})", "UU-", 0}));

TEST_F(LevelStartViewTest, LevelWormsNeverLowerTheCollectedWorms) {
    auto data = std::make_shared<Management::LevelDataCollection>();
    data->levels.resize(3);
    data->levels[1].collected = 2;
    auto& obj = runtime.CreateObject("WormManager");
    auto& counter = obj.AddComponent<Events::CounterConditionEvent>();
    auto& worms = obj.AddComponent<Management::LevelWormsManager>();
    worms.levelData = data;
    worms.wormCounter = &counter;
    // Level numbers start at 1, so level 2 is the entry at index 1.
    Management::LevelManager::currentLevel = 2;
    // The larger of the stored and the counted worms is kept: a run with 1 leaves 2 in place, and
    // the later run with 3 raises it to 3.
    counter.SetCounter(1);
    worms.Complete();
    EXPECT_EQ(data->levels[1].collected, 2);
    counter.SetCounter(3);
    worms.Complete();
    EXPECT_EQ(data->levels[1].collected, 3);
}

TEST_F(LevelStartViewTest, UnlockCurrentUnlocksTheLevelBeingPlayed) {
    auto data = std::make_shared<Management::LevelDataCollection>();
    data->levels.resize(4);
    // A value other than 0 in each level makes it visible that only the current level's
    // requirement is cleared.
    for (auto& l : data->levels) l.required = 9;
    runtime.scenes().AddBuildScene("Home", [](auto&) { return true; });
    for (int i = 1; i <= 4; ++i)
        runtime.scenes().AddBuildScene("Level" + std::to_string(i), [data](Engine::SceneBuilder& b) {
            // The field is set through its registered type information. The cast to its type is
            // not checked, so the pointer type must match the declared field exactly. The captured
            // shared pointer keeps the data alive for as long as the scene builder exists.
            auto& unlocker = b.CreateObject("Unlock").AddComponent<UnlockLvl>();
            *static_cast<std::shared_ptr<Management::LevelDataCollection>*>(
                Engine::TypeInfoFor<UnlockLvl>().FindField("levelsData")->address(&unlocker)) = data;
            return true;
        });
    // No grid is built here, so the first level scene has to be set by hand. The current level
    // number is not set either: the level follows from the active scene, and index 3 with a first
    // level scene of 1 gives level 3.
    Management::LevelManager::minLevelSceneID = 1;
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(3));
    runtime.scenes().GetActiveScene().Find("Unlock")->GetComponent<UnlockLvl>()->UnlockCurrent();
    EXPECT_EQ(Preferences::GetInt("UnlockLevel3"), 1);
    EXPECT_EQ(data->levels[2].required, 0);
    EXPECT_EQ(data->levels[1].required, 9);
    EXPECT_EQ(data->levels[3].required, 9);
}

TEST_F(LevelStartViewTest, CurrentLevelTextFormatsTheLevelNumber) {
    Management::LevelManager::currentLevel = 7;
    auto& text = runtime.CreateObject("Title").AddComponent<UI::CurrentLevelText>();
    text.format = "Level {0}";
    std::string shown;
    // The text is sent during the frame below, so the listener has to be attached before it.
    text.OnLevelText.AddListener(nullptr, [&](const std::string& s) { shown = s; });
    runtime.Frame();
    EXPECT_EQ(shown, "Level 7");
}

} // namespace
} // namespace Perch::Testing
