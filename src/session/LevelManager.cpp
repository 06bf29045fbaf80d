// SPDX-License-Identifier: MIT
#include "session/LevelManager.h"

#include "core/prefs/Preferences.h"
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
constexpr const char* kLastCompletedLevel = "LastCompletedLevel";
}

int LevelManager::LastCompletedLevel() { return Engine::Preferences::GetInt(kLastCompletedLevel); }

void LevelManager::SetLastCompletedLevel(int level) { Engine::Preferences::SetInt(kLastCompletedLevel, level); }

void LevelManager::CompleteCurrentLevel() {
    if (LastCompletedLevel() < currentLevel) SetLastCompletedLevel(currentLevel);
}

void LevelManager::NextLevel() {
    ++currentLevel;
    auto& scenes = Engine::SceneManager::Current();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex() + 1);
}

bool LevelManager::NextLevelExists() {
    const int index = Engine::SceneManager::Current().GetActiveScene().buildIndex();
    return index >= minLevelSceneID && index < maxLevelSceneID;
}

void LevelManager::Awake() {
    if (auto* manager = achievementManager.Get()) achievement = manager->GetAchievement(achievementName);
    GenerateLevelGrid();
}

void LevelManager::GenerateLevelGrid() {
    const int last = LastCompletedLevel();
    levelItems.assign(static_cast<size_t>(std::max(levelCount, 0)), nullptr);
    minLevelSceneID = firstLevelSceneID;
    maxLevelSceneID = firstLevelSceneID + levelCount - 1;
    UI::LevelItem* original = itemOriginal.Get();
    // A data asset shorter than levelCount or a missing template is a configuration fault; build what exists.
    if (!original || !levelDataCollection) return;
    auto& levels = levelDataCollection->levels;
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
        item->SetAvailable(level <= last + 1 || level <= minCompleted);
        item->levelManager = this;
        const bool unlocked = autoUnlock || Engine::Preferences::HasKey("UnlockLevel" + std::to_string(level));
        const int req = unlocked ? 0 : sum - freeWormsToContinue;
        if (auto* target = item->target.Get()) target->SetTarget(req);
        data.required = req;
        copy.SetActive(true);
        item->InitAchievements(achievement, data.Worms(), level <= last);
        Engine::Transform* container = (i % 5 == 3 || i % 5 == 4) ? doubleContainer.Get() : tripleContainer.Get();
        if (container) copy.SetParent(&container->gameObject());
        sum += data.Worms();
    }
    const size_t selectedIndex = last < levelCount ? static_cast<size_t>(std::max(last, 0)) : 0;
    if (selectedIndex < levelItems.size())
        if (UI::LevelItem* item = levelItems[selectedIndex].Get())
            if (UI::LevelStartView* view = item->startView.Get()) view->SelectItem(item);
}

void LevelManager::StartCurrent() {
    const int last = LastCompletedLevel();
    if (last < static_cast<int>(levelItems.size())) {
        currentLevel = last + 1;
        Engine::SceneManager::Current().LoadScene(last + firstLevelSceneID);
    } else {
        currentLevel = 1;
        Engine::SceneManager::Current().LoadScene(firstLevelSceneID);
    }
}

void LevelManager::Describe(Engine::TypeBuilder<LevelManager>& t) {
    t.Field("autoUnlock", &LevelManager::autoUnlock);
    t.Field("firstLevelSceneID", &LevelManager::firstLevelSceneID);
    t.Field("levelCount", &LevelManager::levelCount);
    t.Field("minCompleted", &LevelManager::minCompleted);
    t.Field("tripleContainer", &LevelManager::tripleContainer);
    t.Field("doubleContainer", &LevelManager::doubleContainer);
    t.Field("itemOriginal", &LevelManager::itemOriginal);
    t.Field("levelItems", &LevelManager::levelItems);
    t.Field("levelDataCollection", &LevelManager::levelDataCollection);
    t.Field("achievementName", &LevelManager::achievementName);
    t.Field("achievementManager", &LevelManager::achievementManager);
    t.Field("freeWormsToContinue", &LevelManager::freeWormsToContinue);
    t.Field("achievement", &LevelManager::achievement);
    t.Property("Achievement", &LevelManager::Achievement);
    t.Operation<&LevelManager::GenerateLevelGrid>("GenerateLevelGrid");
    t.Operation<&LevelManager::StartCurrent>("StartCurrent");
}

} // namespace Management
