// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "platform/ui/Text.h"
#include "session/AchievementIcon.h"
#include "session/AchievementTarget.h"

#include <string>
#include <vector>

namespace Management {
class LevelManager;
}

namespace UI {

class LevelStartView;

/// One level of the home screen's grid: its number, whether it is available, its worm icons and its lock
/// state. The level manager copies a template item for each level; the item restores its level's stored worms.
class LevelItem : public Engine::Component {
public:
    /// Build index of the level's scene; set by the grid.
    int sceneID = 0;
    /// Shows the level number.
    Engine::Ref<Engine::Text> idField;
    /// The worm icons, in display order.
    std::vector<AchievementIcon> achievementIcons;
    /// The view that shows the selected item.
    Engine::Ref<LevelStartView> startView;
    /// The item's lock state: its Target is the level's worm requirement.
    Engine::Ref<Management::Achievements::AchievementTarget> target;
    /// The manager that created the item; set by the grid.
    Engine::Ref<Management::LevelManager> levelManager;
    Engine::BoundEvent<> OnAvailable;
    Engine::BoundEvent<> OnUnAvailable;
    Engine::BoundEvent<> OnSelected;
    Engine::BoundEvent<> OnUnSelected;

    /// The 1-based level number.
    int LevelID() const { return levelID; }
    /// Sets the level number and shows it in idField.
    void SetLevelID(int id);
    bool Available() const { return available; }
    /// Sets availability and invokes OnAvailable or OnUnAvailable, on every write.
    void SetAvailable(bool value);
    bool Selected() const { return selected; }
    /// Sets the selection flag and invokes OnSelected or OnUnSelected.
    void SetSelected(bool value);

    /// Shows the worm icons from the stored progress "Progress_" + level number, restores the level's collected
    /// worms into the level data and adds them to achievement. count is the level's worms; isCompleted whether
    /// the level is at most the last completed one (then a missing record is written as fully collected).
    void InitAchievements(Management::Achievements::Achievement* achievement, int count, bool isCompleted);
    /// Shows this item in the start view.
    void SelectItem();
    /// Sets the current level to this one and loads its scene; availability is not checked.
    void StartLevel();

    /// The preferences key of a level's worm progress: "Progress_" + level number.
    static std::string ProgressKey(int levelID);

    static void Describe(Engine::TypeBuilder<LevelItem>& t);

private:
    void SetIcons(int from, int to, AchievementState state);

    int levelID = 0;
    bool available = false;
    bool selected = false;
};

} // namespace UI
