// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "session/Achievement.h"

#include <string>

namespace Management::Achievements {

class AchievementManager;

/// Compares an achievement's count with a target and reports "completed" (count >= target) or "not completed"
/// on every change of either.
class AchievementTarget : public Engine::Component {
public:
    /// Name of the watched achievement.
    std::string key;
    /// Invoked when an evaluation finds count >= target.
    AchievementEvent OnCompleted;
    /// Invoked when an evaluation finds count < target.
    AchievementEvent OnNotCompleted;

    int Target() const { return target; }
    /// Stores the target and, once the achievement is known, evaluates at once.
    void SetTarget(int value);
    /// The watched achievement, or null (unknown name, not started yet, or its manager is gone).
    Achievement* achievement() const;

    /// Finds the achievement in the current manager, subscribes to it and evaluates once.
    void Start() override;
    void OnAchievementChanged(Achievement* a);

    static void Describe(Engine::TypeBuilder<AchievementTarget>& t);

private:
    int target = 0;
    Achievement* achievement_ = nullptr;
    // The achievement lives in its manager's list: it is only used while the manager lives.
    Engine::Ref<AchievementManager> owner_;
};

} // namespace Management::Achievements
