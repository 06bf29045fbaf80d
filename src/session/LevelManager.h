// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"
#include "session/AchievementManager.h"
#include "session/LevelDataCollection.h"

#include <memory>
#include <string>
#include <vector>

namespace UI {
class LevelItem;
}

namespace Management {

/// Class-wide level state: the level being played, the build-index range of the level scenes and the record of
/// the last completed level, with the operations that move between levels. The instance side builds the home
/// scene's level grid.
class LevelManager : public Engine::Component {
public:
    /// 1-based number of the level being played or last started; 0 until one is started in the run.
    static inline int currentLevel = 0;
    /// Build index of level 1's scene; set by the level grid.
    static inline int minLevelSceneID = 0;
    /// Build index of the last level's scene; set by the level grid.
    static inline int maxLevelSceneID = 0;

    /// The highest level number ever completed: preferences int "LastCompletedLevel", 0 when absent.
    static int LastCompletedLevel();
    static void SetLastCompletedLevel(int level);
    /// Raises the record to currentLevel; it never decreases.
    static void CompleteCurrentLevel();
    /// Raises currentLevel by 1 and loads the scene after the active one, replacing the loaded scenes.
    static void NextLevel();
    /// True when the active scene is a level scene other than the last.
    static bool NextLevelExists();

    /// When true, no level has a worm requirement. Default false.
    bool autoUnlock = false;
    /// Build index of level 1's scene; level n is at firstLevelSceneID + n - 1.
    int firstLevelSceneID = 0;
    /// Number of levels; 0 (unset): every scene of the build list from firstLevelSceneID on.
    int levelCount = 0;
    /// Levels numbered up to this are always available.
    int minCompleted = 0;
    /// Parent of the items of the rows of three.
    Engine::Ref<Engine::Transform> tripleContainer;
    /// Parent of the items of the rows of two.
    Engine::Ref<Engine::Transform> doubleContainer;
    /// The template item copied for each level.
    Engine::Ref<UI::LevelItem> itemOriginal;
    /// The copies made by the grid, entry n - 1 for level n.
    std::vector<Engine::Ref<UI::LevelItem>> levelItems;
    /// The shared level data asset.
    std::shared_ptr<LevelDataCollection> levelDataCollection;
    /// Name of the worm achievement in achievementManager.
    std::string achievementName;
    /// The manager holding the worm achievement.
    Engine::Ref<Achievements::AchievementManager> achievementManager;
    /// Free allowance subtracted from every level's requirement. Default 5.
    int freeWormsToContinue = 5;

    /// The worm achievement found at creation, or null.
    Achievements::Achievement* Achievement() const { return achievement; }

    /// levelCount, or when it is unset the number of build-list scenes from firstLevelSceneID on.
    int LevelCount() const;

    /// Finds the worm achievement and builds the grid.
    void Awake() override;
    /// Copies the template once per level, sets each item's number, scene, availability and requirement, lets it
    /// restore its worms, places it in the rows of three and two, and selects the level after the last completed.
    void GenerateLevelGrid();
    /// Starts the level after the last completed one (level 1 once every level is completed); no check.
    void StartCurrent();

    static void Describe(Engine::TypeBuilder<LevelManager>& t);

private:
    Achievements::Achievement* achievement = nullptr;
};

} // namespace Management
