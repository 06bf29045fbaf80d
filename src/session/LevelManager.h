// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/TypeBuilder.h"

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

    static void Describe(Engine::TypeBuilder<LevelManager>& t);
};

} // namespace Management
