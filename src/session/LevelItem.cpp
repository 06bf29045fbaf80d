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

// Turns one level's number and stored progress into what its grid cell shows, and starts the level
// on request. The setters keep a value and pass it on to the text or the matching event.
// InitAchievements reads the record under the key built from levelID, sets the icons in runs, adds
// the worms to the shared achievement and writes them into the level data, so levelID and
// levelManager must be set before it.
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
    // The range is half-open, and an empty or reversed one does nothing. With 3 icons, from 2 to 5
    // touches icon 2 alone.
    for (int i = std::max(from, 0); i < std::min(to, n); ++i) achievementIcons[static_cast<size_t>(i)].SetState(state);
}

void LevelItem::InitAchievements(Management::Achievements::Achievement* achievement, int count, bool isCompleted) {
    const std::string key = ProgressKey(levelID);
    const int n = static_cast<int>(achievementIcons.size());
    // 0 of count is the result both for an unreadable text and for an uncompleted level with
    // nothing stored.
    Store::StoreCounterConditionData record(0, count);
    if (Engine::Preferences::HasKey(key)) {
        // A text that is not a record reads as nothing collected of the level's worms; it is left in place, so
        // the next store of the level replaces it and nothing stored is lost here.
        if (auto stored = Store::StoreCounterConditionData::Read(key)) record = *stored;
        // A negative number would otherwise lower the achievement's count and the sum over all
        // levels.
        record.value = std::max(record.value, 0);
        SetIcons(0, record.value, AchievementState::Completed);
        // Adds to a count shared by the items, so a second run for the same item would count its
        // worms twice.
        if (achievement) achievement->SetCount(achievement->Count() + record.value);
        // With 5 icons and a record of 2 of 3, icons 0 and 1 are Completed, icon 2 is UnCompleted,
        // and icons 3 and 4 are Disabled. The split follows the record's condition, which may
        // differ from count.
        SetIcons(record.value, record.condition, AchievementState::UnCompleted);
        SetIcons(record.condition, n, AchievementState::Disabled);
    } else if (isCompleted) {
        record = Store::StoreCounterConditionData(count, count);
        // Stored at once, because the level manager passes isCompleted as true only while its
        // back-fill lasts; later runs find this record instead.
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
    // Level 1 maps to entry 0. The check keeps an unset number (0) or one past the data from
    // indexing outside the vector.
    if (levelID >= 1 && static_cast<size_t>(levelID) <= levels.size())
        levels[static_cast<size_t>(levelID - 1)].collected = record.value;
}

void LevelItem::SelectItem() {
    if (LevelStartView* view = startView.Get()) view->SelectItem(this);
}

void LevelItem::StartLevel() {
    // Set before the load, since the level scene reads it, for example in
    // GameEventsManager::Start.
    Management::LevelManager::currentLevel = levelID;
    Engine::SceneManager::Current().LoadScene(sceneID);
}

void LevelItem::Describe(Engine::TypeBuilder<LevelItem>& t) {
    t.Field("levelID", &LevelItem::levelID).Doc("The 1-based level number");
    t.Field("sceneID", &LevelItem::sceneID).Doc("Build index of the level's scene; set by the grid");
    t.Field("idField", &LevelItem::idField).Doc("Shows the level number");
    t.Field("achievementIcons", &LevelItem::achievementIcons).Doc("The worm icons, in display order");
    t.Field("startView", &LevelItem::startView).Doc("The view that shows the selected item");
    t.Field("target", &LevelItem::target).Doc("The item's lock state: its Target is the level's worm requirement");
    t.Field("levelManager", &LevelItem::levelManager).Doc("The manager that created the item; set by the grid");
    t.Event("OnAvailable", &LevelItem::OnAvailable).Doc("Invoked when the item becomes playable");
    t.Event("OnUnAvailable", &LevelItem::OnUnAvailable).Doc("Invoked when the item becomes locked");
    t.Event("OnSelected", &LevelItem::OnSelected).Doc("Invoked when the item is selected");
    t.Event("OnUnSelected", &LevelItem::OnUnSelected).Doc("Invoked when another item is selected");
    // The field entries name the members themselves, while the properties below go through the
    // setters, which also update the text or invoke the events.
    t.Field("available", &LevelItem::available).Doc("Whether the level can be played");
    t.Field("selected", &LevelItem::selected).Doc("Whether the item is the selected one");
    t.Property<&LevelItem::LevelID, &LevelItem::SetLevelID>("LevelID").Doc("The 1-based level number");
    t.Property<&LevelItem::Available, &LevelItem::SetAvailable>("Available").Doc("Sets availability and invokes OnAvailable or OnUnAvailable, on every write");
    t.Property<&LevelItem::Selected, &LevelItem::SetSelected>("Selected").Doc("The selected item, or null");
    t.Operation<&LevelItem::SelectItem>("SelectItem").Doc("Shows this item in the start view");
    t.Operation<&LevelItem::StartLevel>("StartLevel").Doc("Sets the current level to this one and loads its scene; availability is not checked");
}

} // namespace UI
