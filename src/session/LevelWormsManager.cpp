// SPDX-License-Identifier: MIT
#include "session/LevelWormsManager.h"

#include "core/registry/TypeBuilder.h"
#include "session/LevelManager.h"

#include <algorithm>

namespace Management {

// Copies the counter's value into the entry of the level being played, so that totals over the
// shared level data include it.
void LevelWormsManager::Complete() {
    const Events::CounterConditionEvent* counter = wormCounter.Get();
    const int index = LevelManager::currentLevel - 1;
    // currentLevel starts at 1; a value of 0 gives index -1 and nothing is written.
    if (!counter || !levelData || index < 0 || static_cast<size_t>(index) >= levelData->levels.size()) return;
    LevelData& level = levelData->levels[static_cast<size_t>(index)];
    // Keeps the best result: 3 worms after an earlier 5 leaves 5.
    level.collected = std::max(counter->Counter(), level.collected);
}

void LevelWormsManager::Describe(Engine::TypeBuilder<LevelWormsManager>& t) {
    t.Field("levelData", &LevelWormsManager::levelData).Doc("The shared level data asset");
    t.Field("wormCounter", &LevelWormsManager::wormCounter).Doc("The level's worm counter");
    t.Operation<&LevelWormsManager::Complete>("Complete").Doc("Raises the collected worms of the level being played to the counter's value; never lowers them. Only the in-memory level data changes");
}

} // namespace Management
