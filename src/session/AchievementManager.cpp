// SPDX-License-Identifier: MIT
#include "session/AchievementManager.h"

#include "core/registry/TypeBuilder.h"

namespace Management::Achievements {

// Keeps a list of named counters and makes the manager that woke last reachable through a static
// reference. Adding and removing both look the counter up by name and go through SetCount, so
// listeners hear of each change.
void AchievementManager::Awake() { current_ = this; }

Achievement* AchievementManager::GetAchievement(const std::string& name) {
    // Iterates by reference because the address of the list's own element is returned; with
    // duplicate names the first one wins.
    for (Achievement& a : achievements)
        if (a.Name() == name) return &a;
    return nullptr;
}

void AchievementManager::AddAchievement(const std::string& name) {
    if (Achievement* a = GetAchievement(name)) a->SetCount(a->Count() + 1);
}

void AchievementManager::RemoveAchievement(const std::string& name) {
    // No lower bound: a count of 0 becomes -1.
    if (Achievement* a = GetAchievement(name)) a->SetCount(a->Count() - 1);
}

void AchievementManager::Describe(Engine::TypeBuilder<AchievementManager>& t) {
    t.Field("achievements", &AchievementManager::achievements).Doc("The achievements of the game, by name");
    t.Operation<&AchievementManager::AddAchievement>("AddAchievement").Doc("Count + 1 on the named achievement; nothing for an unknown name");
    t.Operation<&AchievementManager::RemoveAchievement>("RemoveAchievement").Doc("Count - 1 (it may go below 0); nothing for an unknown name");
}

} // namespace Management::Achievements
