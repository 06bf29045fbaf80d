// SPDX-License-Identifier: MIT
#include "session/SessionTypes.h"

#include "core/registry/TypeRegistry.h"
#include "session/AchievementManager.h"
#include "session/AchievementTarget.h"
#include "session/AchievementView.h"
#include "session/GameEvents.h"
#include "session/GameEventsManager.h"
#include "session/GameLock.h"
#include "session/GetCurrentLevelID.h"
#include "session/LevelDataCollection.h"
#include "session/LevelManager.h"

namespace Management {

// Makes the session, level and achievement classes known to the registry under the names scene
// data uses. The strings carry the full namespace path even where the code can leave out
// Management, because this function sits inside that namespace. Changing a string breaks scene
// data that still uses the old one.
void RegisterSessionTypes(Engine::TypeRegistry& registry) {
    registry.Register<Events::Game::BasicGameEvents>("Events.Game.BasicGameEvents");
    registry.Register<Events::Game::GameEventsManager>("Events.Game.GameEventsManager");
    registry.Register<Events::Game::GameEvents>("Events.Game.GameEvents");
    registry.Register<GameLock>("Management.GameLock");
    // LevelData is the element type of the levels list in LevelDataCollection.
    registry.Register<LevelData>("Management.LevelData");
    registry.Register<LevelDataCollection>("Management.LevelDataCollection");
    // RegisterLevelSelectionTypes repeats this pair, so keep the two strings equal.
    registry.Register<LevelManager>("Management.LevelManager");
    registry.Register<Events::GetCurrentLevelID>("Events.GetCurrentLevelID");
    registry.Register<Achievements::Achievement>("Management.Achievements.Achievement");
    registry.Register<Achievements::AchievementManager>("Management.Achievements.AchievementManager");
    registry.Register<Achievements::AchievementTarget>("Management.Achievements.AchievementTarget");
    registry.Register<Achievements::AchievementView>("Management.Achievements.AchievementView");
}

} // namespace Management
