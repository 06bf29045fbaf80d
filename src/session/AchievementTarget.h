// SPDX-License-Identifier: MIT
#pragma once

#include "session/AchievementManager.h"

namespace Management::Achievements {

/// Compares an achievement's count with a target.
class AchievementTarget : public Engine::Component {
public:
    std::string key;
    int Target() const { return target; }
    void SetTarget(int t) {
        target = t;
        if (achievement) OnAchievementChanged(achievement);
    }
    void Start() override {
        achievement = AchievementManager::current ? AchievementManager::current->GetAchievement(key) : nullptr;
        if (!achievement) return;
        achievement->OnChanged.AddListener(this, &AchievementTarget::OnAchievementChanged);
        OnAchievementChanged(achievement);
    }
    void OnAchievementChanged(Achievement* a) {
        if (a->Count() < target) OnNotCompleted.Invoke(a);
        else OnCompleted.Invoke(a);
    }
    Engine::BoundEvent<Achievement*> OnCompleted;
    Engine::BoundEvent<Achievement*> OnNotCompleted;
    static void Describe(Engine::TypeBuilder<AchievementTarget>& t) {
        t.Field("key", &AchievementTarget::key);
        t.Field("target", &AchievementTarget::target);
    }

private:
    int target = 0;
    Achievement* achievement = nullptr;
};

} // namespace Management::Achievements
