// SPDX-License-Identifier: MIT
#include "session/AchievementTarget.h"

#include "core/registry/TypeBuilder.h"
#include "session/AchievementManager.h"

namespace Management::Achievements {

// Watches one achievement and reports on which side of the target its count lies. Start looks it
// up by key in the current manager, so a manager must have run Awake before then. Each later count
// change or SetTarget call leads to OnAchievementChanged, which invokes one of two events, even
// when the outcome is the same as before.
Achievement* AchievementTarget::achievement() const { return owner_ ? achievement_ : nullptr; }

void AchievementTarget::SetTarget(int value) {
    target = value;
    // Before Start has found the achievement this is null, and the new target is only stored.
    if (Achievement* a = achievement()) OnAchievementChanged(a);
}

void AchievementTarget::Start() {
    AchievementManager* manager = AchievementManager::current();
    Achievement* a = manager ? manager->GetAchievement(key) : nullptr;
    if (!a) return;
    // Owner and pointer are set before the first evaluation, so a listener that calls
    // achievement() or SetTarget already finds them.
    owner_ = manager;
    achievement_ = a;
    a->OnChanged.AddListener<&AchievementTarget::OnAchievementChanged>(this);
    OnAchievementChanged(a);
}

void AchievementTarget::OnAchievementChanged(Achievement* a) {
    if (!a) return;
    // With target 3, a count of 2 is not completed and a count of 3 is.
    if (a->Count() < target) OnNotCompleted.Invoke(a);
    else OnCompleted.Invoke(a);
}

void AchievementTarget::Describe(Engine::TypeBuilder<AchievementTarget>& t) {
    t.Field("key", &AchievementTarget::key).Doc("Name of the watched achievement");
    t.Field("target", &AchievementTarget::target).Doc("The count needed (a level's worm requirement)");
    t.Property<&AchievementTarget::Target, &AchievementTarget::SetTarget>("Target").Doc("For references and assets: the type referred to; for records: the record's type; else null");
    t.Operation<&AchievementTarget::OnAchievementChanged>("OnAchievementChanged").Doc("Refreshes the lock state from the achievement given, then invokes OnChanged");
    t.Event("OnCompleted", &AchievementTarget::OnCompleted).Doc("Invoked when an evaluation finds count >= target");
    t.Event("OnNotCompleted", &AchievementTarget::OnNotCompleted).Doc("Invoked when an evaluation finds count < target");
}

} // namespace Management::Achievements
