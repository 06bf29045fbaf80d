// SPDX-License-Identifier: MIT
// What the player is told and offered about a locked level: the home screen's Continue, the lock hint's numbers
// and the completion dialog's next step.
#include "HomeScene.h"
#include "session/ContinueLevel.h"
#include "session/NextLevelLock.h"
#include "session/RequirementText.h"

namespace Perch::Testing {
namespace {

using Engine::Preferences;
using Management::LevelManager;

// Checks what happens around a level whose requirement is higher than the worms collected. The
// Continue tests and the hint test build the home screen from stored preferences, then act on a
// selection and look at the active scene, the selected item or the text sent to a listener. The
// last test skips the home screen: it fills the level data and the static scene range by hand,
// then moves through the level scenes with one lock object. The level ids in LevelManager are
// static and shared by all these tests, so the fixture resets them.
class LevelLockTest : public HomeSceneTest {
protected:
    // Static values outlive the fixture. A level number left from one test would break the next
    // that expects currentLevel to be 0 until a level starts.
    ~LevelLockTest() override { LevelManager::currentLevel = LevelManager::minLevelSceneID = LevelManager::maxLevelSceneID = 0; }
};

class ContinueTest : public LevelLockTest {
protected:
    /// Six levels of three worms, ten free: level 3 needs none, level 5 two; none collected.
    UI::ContinueLevel& Build(int last) {
        for (int i = 0; i <= 6; ++i) runtime.scenes().AddBuildScene("S" + std::to_string(i), [](auto&) { return true; });
        Preferences::SetInt("LastCompletedLevel", last);
        // With this key set, completed levels that have no record keep zero worms. Otherwise four
        // completed levels would bring 12, and level 5 would no longer be locked.
        Preferences::SetInt("ProgressKept", 1);
        // Level n then needs 3 * (n - 1) - 10 worms, so level 3 gives -4 and level 5 gives 2.
        BuildHome(6, [](LevelManager& m) { m.freeWormsToContinue = 10; });
        auto& cont = runtime.CreateObject("Continue").AddComponent<UI::ContinueLevel>();
        cont.levelManager = manager;
        // Selecting level 1 moves the selection away from the level Continue should choose, so a
        // later change must come from Continue itself.
        view->SelectItem(&Item(1));
        // Building and selecting may already have raised lock events; from here on only those
        // caused by Continue count.
        lockedEvents = 0;
        return cont;
    }
};

TEST_F(ContinueTest, ContinueStartsTheNextLevelWhenItIsPlayable) {
    Build(2).Continue();
    runtime.Frame();
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), 3);
    EXPECT_EQ(LevelManager::currentLevel, 3);
}

TEST_F(ContinueTest, ContinueOnlySelectsALockedLevelWithItsUnlockOffer) {
    UI::ContinueLevel& cont = Build(4);
    const int before = runtime.scenes().GetActiveScene().buildIndex();
    cont.Continue();
    runtime.Frame();
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), before) << "no level loads";
    // Selecting a level leaves currentLevel alone; only starting one sets it.
    EXPECT_EQ(LevelManager::currentLevel, 0);
    EXPECT_EQ(view->Selected(), &Item(5));
    EXPECT_EQ(lockedEvents, 1);
    EXPECT_TRUE(unlock->gameObject().activeSelf());
}

TEST_F(LevelLockTest, TheLockHintSaysWhatTheSelectedLevelNeeds) {
    Preferences::SetString("Progress_1", R"({"value":2,"condition":3})");
    Preferences::SetInt("LastCompletedLevel", 1);
    BuildHome(6);
    auto& hint = runtime.CreateObject("Hint").AddComponent<UI::RequirementText>();
    hint.startView = view;
    // The placeholders are collected worms, required worms, the difference and the level number.
    // Level 4 needs 3 * 3 - 5 = 4 and level 1 supplies 2, so 2 remain.
    hint.format = "Level {3}: {0}/{1} worms, {2} to go";
    std::vector<std::string> shown;
    hint.OnText.AddListener(nullptr, [&shown](const std::string& s) { shown.push_back(s); });
    view->SelectItem(&Item(4));
    hint.Show();
    // Clearing the selection before the second Show must add no text, which is why the list below
    // has a single entry.
    view->SelectItem(nullptr);
    hint.Show();
    EXPECT_EQ(shown, (std::vector<std::string>{"Level 4: 2/4 worms, 2 to go"})) << "nothing without a selection";
}

TEST_F(LevelLockTest, TheNextLevelsLockIsToldBeforeTheNextMoveAndUnlockedForGood) {
    auto data = std::make_shared<Management::LevelDataCollection>();
    data->levels.resize(3);
    data->levels[0].collected = 3;
    data->levels[1].required = 4;
    data->levels[2].required = 2;
    for (int i = 0; i <= 3; ++i) runtime.scenes().AddBuildScene(i == 0 ? "Home" : "Level" + std::to_string(i), [](auto&) { return true; });
    LevelManager::minLevelSceneID = 1;
    LevelManager::maxLevelSceneID = 3;
    auto& lockObject = runtime.CreateObject("Lock");
    // Each LoadSceneNow below replaces the scene, and the lock with its listeners has to survive
    // all of them.
    Engine::DontDestroyOnLoad(lockObject);
    auto& lock = lockObject.AddComponent<Management::NextLevelLock>();
    lock.levelData = data;
    std::vector<std::string> said;
    lock.OnOpen.AddListener(nullptr, [&said] { said.push_back("open"); });
    lock.OnLocked.AddListener(nullptr, [&said] { said.push_back("locked"); });
    lock.OnLockedText.AddListener(nullptr, [&said](const std::string& s) { said.push_back(s); });
    struct Case {
        int level;
        std::vector<std::string> said;
    };
    // Level 1 of 3 with three worms: level 2 needs four; level 2: level 3 needs two; level 3 is the last.
    for (const Case& c : {Case{1, {"Level 2: 3/4 worms", "locked"}}, Case{2, {"open"}}, Case{3, {"open"}}}) {
        SCOPED_TRACE(c.level);
        said.clear();
        runtime.scenes().LoadSceneNow(c.level);
        LevelManager::currentLevel = c.level;
        lock.Check();
        // Order matters: the text arrives before the locked event, so a dialog opened by that
        // event already has its numbers. In the second case three worms cover the two needed.
        EXPECT_EQ(said, c.said);
    }
    LevelManager::currentLevel = 1;
    // The loop left scene 3 active while currentLevel is 1, so the level to unlock follows from
    // currentLevel and not from the scene.
    lock.UnlockNext();
    EXPECT_EQ(Preferences::GetInt("UnlockLevel2"), 1);
    // The loaded data is changed along with the store, so the next Check reports open without the
    // grid being built again.
    EXPECT_EQ(data->levels[1].required, 0);
    said.clear();
    runtime.scenes().LoadSceneNow(1);
    lock.Check();
    EXPECT_EQ(said, (std::vector<std::string>{"open"}));
    LevelManager::currentLevel = 3;
    lock.UnlockNext();
    EXPECT_FALSE(Preferences::HasKey("UnlockLevel4")) << "after the last level there is nothing to unlock";
}

} // namespace
} // namespace Perch::Testing
