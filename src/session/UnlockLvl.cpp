// SPDX-License-Identifier: MIT
#include "session/UnlockLvl.h"

#include "core/prefs/Preferences.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include <string>

void UnlockLvl::UnlockCurrent() {
    using Management::LevelManager;
    // The key and the level data entry must name the same level, as the grid reads them: key n, entry n - 1.
    const int firstScene = LevelManager::minLevelSceneID > 0 ? LevelManager::minLevelSceneID : 1;
    const int level = Engine::SceneManager::Current().GetActiveScene().buildIndex() - firstScene + 1;
    if (level < 1) return;
    Engine::Preferences::SetInt("UnlockLevel" + std::to_string(level), 1);
    if (levelsData && static_cast<size_t>(level) <= levelsData->levels.size())
        levelsData->levels[static_cast<size_t>(level - 1)].required = 0;
}

void UnlockLvl::Describe(Engine::TypeBuilder<UnlockLvl>& t) {
    t.Field("levelsData", &UnlockLvl::levelsData).Doc("The shared level data asset");
    t.Operation<&UnlockLvl::UnlockCurrent>("UnlockCurrent").Doc("Writes 1 under \"UnlockLevel\" + the played level's number and clears that level's requirement");
}
