// SPDX-License-Identifier: MIT
#include "session/LevelItem.h"

#include "core/prefs/Preferences.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"
#include "session/LevelStartView.h"
#include "store/StoreCounterConditionData.h"

#include <algorithm>

namespace UI {

void LevelItem::SetLevelID(int id) {
    levelID = id;
    if (Engine::Text* t = idField.Get()) t->SetText(std::to_string(id));
}

void LevelItem::SetAvailable(bool value) {
    available = value;
    if (value) OnAvailable.Invoke();
    else OnUnAvailable.Invoke();
}

void LevelItem::SetSelected(bool value) {
    selected = value;
    if (value) OnSelected.Invoke();
    else OnUnSelected.Invoke();
}

std::string LevelItem::ProgressKey(int id) { return "Progress_" + std::to_string(id); }

void LevelItem::SetIcons(int from, int to, AchievementState state) {
    // Stored numbers beyond the icons are data the stores must not produce; clamping keeps the rest shown.
    const int n = static_cast<int>(achievementIcons.size());
    for (int i = std::max(from, 0); i < std::min(to, n); ++i) achievementIcons[static_cast<size_t>(i)].SetState(state);
}

void LevelItem::InitAchievements(Management::Achievements::Achievement* achievement, int count, bool isCompleted) {
    const std::string key = ProgressKey(levelID);
    const int n = static_cast<int>(achievementIcons.size());
    Store::StoreCounterConditionData record(0, count);
    if (Engine::Preferences::HasKey(key)) {
        // A text that is not a record reads as nothing collected of the level's worms; it is left in place, so
        // the next store of the level replaces it and nothing stored is lost here.
        if (auto stored = Store::StoreCounterConditionData::Read(key)) record = *stored;
        record.value = std::max(record.value, 0);
        SetIcons(0, record.value, AchievementState::Completed);
        if (achievement) achievement->SetCount(achievement->Count() + record.value);
        SetIcons(record.value, record.condition, AchievementState::UnCompleted);
        SetIcons(record.condition, n, AchievementState::Disabled);
    } else if (isCompleted) {
        record = Store::StoreCounterConditionData(count, count);
        record.Write(key);
        SetIcons(0, count, AchievementState::Completed);
        if (achievement) achievement->SetCount(achievement->Count() + count);
        SetIcons(count, n, AchievementState::Disabled);
    } else {
        SetIcons(0, n, AchievementState::Disabled);
    }
    Management::LevelManager* manager = levelManager.Get();
    if (!manager || !manager->levelDataCollection) return;
    auto& levels = manager->levelDataCollection->levels;
    if (levelID >= 1 && static_cast<size_t>(levelID) <= levels.size())
        levels[static_cast<size_t>(levelID - 1)].collected = record.value;
}

void LevelItem::SelectItem() {
    if (LevelStartView* view = startView.Get()) view->SelectItem(this);
}

void LevelItem::StartLevel() {
    Management::LevelManager::currentLevel = levelID;
    Engine::SceneManager::Current().LoadScene(sceneID);
}

void LevelItem::Describe(Engine::TypeBuilder<LevelItem>& t) {
    t.Field("levelID", &LevelItem::levelID);
    t.Field("sceneID", &LevelItem::sceneID);
    t.Field("idField", &LevelItem::idField);
    t.Field("achievementIcons", &LevelItem::achievementIcons);
    t.Field("startView", &LevelItem::startView);
    t.Field("target", &LevelItem::target);
    t.Field("levelManager", &LevelItem::levelManager);
    t.Event("OnAvailable", &LevelItem::OnAvailable);
    t.Event("OnUnAvailable", &LevelItem::OnUnAvailable);
    t.Event("OnSelected", &LevelItem::OnSelected);
    t.Event("OnUnSelected", &LevelItem::OnUnSelected);
    t.Field("available", &LevelItem::available);
    t.Field("selected", &LevelItem::selected);
    t.Property<&LevelItem::LevelID, &LevelItem::SetLevelID>("LevelID");
    t.Property<&LevelItem::Available, &LevelItem::SetAvailable>("Available");
    t.Property<&LevelItem::Selected, &LevelItem::SetSelected>("Selected");
    t.Operation<&LevelItem::SelectItem>("SelectItem");
    t.Operation<&LevelItem::StartLevel>("StartLevel");
}

} // namespace UI
