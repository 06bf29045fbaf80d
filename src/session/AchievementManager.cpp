// SPDX-License-Identifier: MIT
#include "session/AchievementManager.h"

#include "core/registry/TypeBuilder.h"

namespace Management::Achievements {

// Offers its list of achievements through a shared current manager, which the latest Awake
// replaces. Adding and removing both go through GetAchievement and SetCount, so each successful
// step also notifies the achievement's listeners.
void AchievementManager::Awake() { current_ = this; }

Achievement* AchievementManager::GetAchievement(const std::string& name) {
    // Iterates by reference because the caller gets the address of the list's own element. The
    // list must not be resized while such pointers are held.
    for (Achievement& a : achievements)
        if (a.Name() == name) return &a;
    return nullptr;
}

void AchievementManager::AddAchievement(const std::string& name) {
    if (Achievement* a = GetAchievement(name)) a->SetCount(a->Count() + 1);
}

void AchievementManager::RemoveAchievement(const std::string& name) {
    if (Achievement* a = GetAchievement(name)) a->SetCount(a->Count() - 1);
}

void AchievementManager::Describe(Engine::TypeBuilder<AchievementManager>& t) {
    t.Field("achievements", &AchievementManager::achievements);
    t.Operation<&AchievementManager::AddAchievement>("AddAchievement");
    t.Operation<&AchievementManager::RemoveAchievement>("RemoveAchievement");
}

} // namespace Management::Achievements
