// SPDX-License-Identifier: MIT
#include "session/LevelManager.h"

#include "core/prefs/Preferences.h"
#include "core/frame/Runtime.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/Instantiate.h"
#include "session/LevelItem.h"
#include "session/LevelStartView.h"

#include <algorithm>
#include <string>

namespace Management {

namespace {
// Keeps progress as one number in the preferences, the highest completed level, and derives from
// it which levels are available, selected or started next. The home scene's manager builds the
// grid in Awake, which also sets the static scene range that NextLevelExists later checks inside
// the level scenes. Statics carry currentLevel and that range across scene loads. While building,
// each level's worm requirement is written into the shared data, where
// GameEventsManager::NextLevel reads it.
constexpr const char* kLastCompletedLevel = "LastCompletedLevel";
// Present once a grid of this game has been built over the store. From then on every completion stores its own
// progress, so a completed level without progress was never played (a later level was unlocked and won) and
// must not count as fully collected; only saves older than the key keep the back-fill.
constexpr const char* kProgressKept = "ProgressKept";
}

int LevelManager::LastCompletedLevel() { return Engine::Preferences::GetInt(kLastCompletedLevel); }

void LevelManager::SetLastCompletedLevel(int level) { Engine::Preferences::SetInt(kLastCompletedLevel, level); }

void LevelManager::CompleteCurrentLevel() {
    // Replaying level 3 with a record of 7 leaves the record at 7.
    if (LastCompletedLevel() < currentLevel) SetLastCompletedLevel(currentLevel);
}

void LevelManager::NextLevel() {
    // Number and build index advance together, which relies on the level scenes being consecutive
    // in the build list. Nothing is checked here; GameEventsManager asks NextLevelExists first.
    ++currentLevel;
    auto& scenes = Engine::SceneManager::Current();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex() + 1);
}

bool LevelManager::NextLevelExists() {
    const int index = Engine::SceneManager::Current().GetActiveScene().buildIndex();
    // With the first level at index 1 and 10 levels, the range is 1 to 10: index 9 has a next
    // level, index 10 has none. Until a grid has set the bounds both are 0, and the result is
    // false.
    return index >= minLevelSceneID && index < maxLevelSceneID;
}

void LevelManager::Awake() {
    // Looked up before the grid is built, because the items add their restored worms to it.
    if (auto* manager = achievementManager.Get()) achievement = manager->GetAchievement(achievementName);
    GenerateLevelGrid();
}

int LevelManager::LevelCount() const {
    if (levelCount > 0) return levelCount;
    // Unset, the levels are the build list's scenes from the first level's on: adding a level is listing its scene.
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // 12 scenes with the first level at index 2 give 10 levels. The lower bound of 0 matters
    // because the grid sizes a vector with the result.
    return runtime ? std::max(runtime->scenes().sceneCountInBuildSettings() - firstLevelSceneID, 0) : 0;
}

void LevelManager::GenerateLevelGrid() {
    const int last = LastCompletedLevel();
    const int levelCount = LevelCount();
    // Sized by the level count even when fewer items get built, since StartCurrent takes this size
    // as the number of levels. Slots without an item stay null.
    levelItems.assign(static_cast<size_t>(levelCount), nullptr);
    // The range is set ahead of the early return below, so moving between levels works even when
    // no grid can be built.
    minLevelSceneID = firstLevelSceneID;
    maxLevelSceneID = firstLevelSceneID + levelCount - 1;
    UI::LevelItem* original = itemOriginal.Get();
    // A data asset shorter than levelCount or a missing template is a configuration fault; build what exists.
    if (!original || !levelDataCollection) return;
    auto& levels = levelDataCollection->levels;
    // Read once before the loop and written only after it, so the whole pass treats its levels
    // alike. A return from inside the loop leaves the key unset, and the next build back-fills
    // again.
    const bool backFill = !Engine::Preferences::HasKey(kProgressKept);
    int sum = 0;
    for (int i = 0; i < levelCount && static_cast<size_t>(i) < levels.size(); ++i) {
        LevelData& data = levels[static_cast<size_t>(i)];
        Engine::SceneObject& copy = Engine::Instantiate(original->gameObject(), original->gameObject().parent());
        auto* item = copy.GetComponent<UI::LevelItem>();
        if (!item) return;
        levelItems[static_cast<size_t>(i)] = item;
        const int level = i + 1;
        item->SetLevelID(level);
        item->sceneID = i + firstLevelSceneID;
        // With 4 as the last completed level and minCompleted at 0, levels 1 to 5 are available.
        // The worm requirement plays no part in this flag.
        item->SetAvailable(level <= last + 1 || level <= minCompleted);
        item->levelManager = this;
        // Only the key's presence counts; its value is not read.
        const bool unlocked = autoUnlock || Engine::Preferences::HasKey("UnlockLevel" + std::to_string(level));
        // sum holds the worms of the earlier levels only, as this level's are added at the end of
        // the pass. With 3 worms per level and 5 free, levels 1 to 4 need -5, -2, 1 and 4; the
        // first two therefore need nothing.
        const int req = unlocked ? 0 : sum - freeWormsToContinue;
        if (auto* target = item->target.Get()) target->SetTarget(req);
        data.required = req;
        copy.SetActive(true);
        item->InitAchievements(achievement, data.Worms(), backFill && level <= last);
        // Items repeat in groups of five: indices 0 to 2 go to the rows of three, 3 and 4 to the
        // rows of two, and 5 starts over. Without a container the copy stays under the template's
        // parent.
        Engine::Transform* container = (i % 5 == 3 || i % 5 == 4) ? doubleContainer.Get() : tripleContainer.Get();
        if (container) copy.SetParent(&container->gameObject());
        sum += data.Worms();
    }
    if (backFill) Engine::Preferences::SetInt(kProgressKept, 1);
    // The last completed number is also the 0-based index of the level after it: 4 selects entry
    // 4, which is level 5. Once every level is completed, entry 0 is selected; the size check
    // below covers an empty grid.
    const size_t selectedIndex = last < levelCount ? static_cast<size_t>(std::max(last, 0)) : 0;
    if (selectedIndex < levelItems.size())
        if (UI::LevelItem* item = levelItems[selectedIndex].Get())
            if (UI::LevelStartView* view = item->startView.Get()) view->SelectItem(item);
}

void LevelManager::StartCurrent() {
    const int last = LastCompletedLevel();
    // Needs the grid to have run, as the size of levelItems stands for the level count. With 4
    // completed of 10, level 5 starts at firstLevelSceneID + 4.
    if (last < static_cast<int>(levelItems.size())) {
        currentLevel = last + 1;
        Engine::SceneManager::Current().LoadScene(last + firstLevelSceneID);
    } else {
        currentLevel = 1;
        Engine::SceneManager::Current().LoadScene(firstLevelSceneID);
    }
}

// Registers the instance side only; the static level state is reached from code.
void LevelManager::Describe(Engine::TypeBuilder<LevelManager>& t) {
    t.Field("autoUnlock", &LevelManager::autoUnlock).Doc("When true, no level has a worm requirement. Default false");
    t.Field("firstLevelSceneID", &LevelManager::firstLevelSceneID).Doc("Build index of level 1's scene; level n is at firstLevelSceneID + n - 1");
    t.Field("levelCount", &LevelManager::levelCount).Doc("Number of levels; 0 (unset): every scene of the build list from firstLevelSceneID on");
    t.Field("minCompleted", &LevelManager::minCompleted).Doc("Levels numbered up to this are always available");
    t.Field("tripleContainer", &LevelManager::tripleContainer).Doc("Parent of the items of the rows of three");
    t.Field("doubleContainer", &LevelManager::doubleContainer).Doc("Parent of the items of the rows of two");
    t.Field("itemOriginal", &LevelManager::itemOriginal).Doc("The template item copied for each level");
    t.Field("levelItems", &LevelManager::levelItems).Doc("The copies made by the grid, entry n - 1 for level n");
    t.Field("levelDataCollection", &LevelManager::levelDataCollection).Doc("The shared level data asset");
    t.Field("achievementName", &LevelManager::achievementName).Doc("Name of the worm achievement in achievementManager");
    t.Field("achievementManager", &LevelManager::achievementManager).Doc("The manager holding the worm achievement");
    t.Field("freeWormsToContinue", &LevelManager::freeWormsToContinue).Doc("Free allowance subtracted from every level's requirement. Default 5");
    t.Field("achievement", &LevelManager::achievement).Doc("The worm achievement found at creation, or null");
    t.Property("Achievement", &LevelManager::Achievement).Doc("The worm achievement found at creation, or null");
    t.Operation<&LevelManager::GenerateLevelGrid>("GenerateLevelGrid").Doc("Copies the template once per level, sets each item's number, scene, availability and requirement, lets it restore its worms, places it in the rows of three and two, and selects the level after the last completed");
    t.Operation<&LevelManager::StartCurrent>("StartCurrent").Doc("Starts the level after the last completed one (level 1 once every level is completed); no check");
}

} // namespace Management
