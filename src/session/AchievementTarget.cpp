// SPDX-License-Identifier: MIT
#include "session/AchievementTarget.h"

#include "core/registry/TypeBuilder.h"
#include "session/AchievementManager.h"

namespace Management::Achievements {

// Watches one achievement and turns its count into a completed or not completed event. Start finds
// it in the current manager and subscribes; later count changes and target changes both end in
// OnAchievementChanged. The stored pointer is handed out only while its manager is alive.
Achievement* AchievementTarget::achievement() const { return owner_ ? achievement_ : nullptr; }

void AchievementTarget::SetTarget(int value) {
    target = value;
    // Before Start has found the achievement this only stores the target; Start then evaluates
    // with it.
    if (Achievement* a = achievement()) OnAchievementChanged(a);
}

void AchievementTarget::Start() {
    AchievementManager* manager = AchievementManager::current();
    Achievement* a = manager ? manager->GetAchievement(key) : nullptr;
    // The manager's Awake must have run by now: a failed lookup is not retried here.
    if (!a) return;
    owner_ = manager;
    achievement_ = a;
    a->OnChanged.AddListener<&AchievementTarget::OnAchievementChanged>(this);
    OnAchievementChanged(a);
}

void AchievementTarget::OnAchievementChanged(Achievement* a) {
    if (!a) return;
    // With target 3, a count of 2 is not completed and 3 is completed. The event repeats on each
    // evaluation, even if the outcome is the same.
    if (a->Count() < target) OnNotCompleted.Invoke(a);
    else OnCompleted.Invoke(a);
}

void AchievementTarget::Describe(Engine::TypeBuilder<AchievementTarget>& t) {
    t.Field("key", &AchievementTarget::key);
    t.Field("target", &AchievementTarget::target);
    t.Property<&AchievementTarget::Target, &AchievementTarget::SetTarget>("Target");
    t.Operation<&AchievementTarget::OnAchievementChanged>("OnAchievementChanged");
    t.Event("OnCompleted", &AchievementTarget::OnCompleted);
    t.Event("OnNotCompleted", &AchievementTarget::OnNotCompleted);
}

} // namespace Management::Achievements
