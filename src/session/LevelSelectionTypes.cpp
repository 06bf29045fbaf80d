// SPDX-License-Identifier: MIT
#include "session/LevelSelectionTypes.h"

#include "core/registry/TypeRegistry.h"
#include "session/AchievementIcon.h"
#include "session/ContinueLevel.h"
#include "session/CurrentLevelText.h"
#include "session/GameCompleteDialog.h"
#include "session/LevelItem.h"
#include "session/LevelStartView.h"
#include "session/LevelWormsManager.h"
#include "session/NextLevelLock.h"
#include "session/RequirementText.h"
#include "session/UnlockLvl.h"

// Ties the components of the level selection screen, the level grid and the completion dialog to
// the names that scene data uses for them, so a scene can create them by name once this has run on
// the registry.
void RegisterLevelSelectionTypes(Engine::TypeRegistry& registry) {
    registry.Register<UI::AchievementIcon>("UI.AchievementIcon");
    registry.Register<UI::LevelItem>("UI.LevelItem");
    registry.Register<UI::LevelStartView>("UI.LevelStartView");
    registry.Register<UI::CurrentLevelText>("UI.CurrentLevelText");
    registry.Register<UI::GameCompleteDialog>("UI.GameCompleteDialog");
    registry.Register<UI::ContinueLevel>("UI.ContinueLevel");
    registry.Register<UI::RequirementText>("UI.RequirementText");
    // This class lies outside the namespaces, so its name has no prefix. The other names follow
    // their C++ namespace with a dot, and changing one breaks the scenes that use it.
    registry.Register<UnlockLvl>("UnlockLvl");
    registry.Register<Management::LevelWormsManager>("Management.LevelWormsManager");
    registry.Register<Management::NextLevelLock>("Management.NextLevelLock");
}
