// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/TypeBuilder.h"
#include "session/Achievement.h"

#include <list>

namespace Management::Achievements {

/// Keeps the achievements of a scene.
class AchievementManager : public Engine::Component {
public:
    static inline AchievementManager* current = nullptr;
    void Awake() override { current = this; }
    Achievement* GetAchievement(const std::string& n) {
        for (auto& a : achievements)
            if (a.Name() == n) return &a;
        return nullptr;
    }
    std::list<Achievement> achievements;
    static void Describe(Engine::TypeBuilder<AchievementManager>&) {}
};

} // namespace Management::Achievements
