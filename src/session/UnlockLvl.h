// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "session/LevelDataCollection.h"

#include <memory>

/// Unlocks the level being played for good, from within its scene.
class UnlockLvl : public Engine::Component {
public:
    /// Writes 1 under "UnlockLevel" + the played level's number and clears that level's requirement. The level
    /// is found from the active scene's build index: level 1's scene is LevelManager::minLevelSceneID once the
    /// home grid has been built, else the scene right after the home scene. Outside a level scene nothing happens.
    void UnlockCurrent();

    static void Describe(Engine::TypeBuilder<UnlockLvl>& t);

private:
    std::shared_ptr<Management::LevelDataCollection> levelsData;
};
