// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "session/Achievement.h"

#include <string>
#include <vector>

namespace Management::Achievements {

/// The achievements of a scene, found by name.
class AchievementManager : public Engine::Component {
public:
    /// The manager created last (null once it is destroyed); never cleared.
    static AchievementManager* current() { return current_.Get(); }

    /// Makes this the current manager.
    void Awake() override;

    /// The first achievement named exactly name, or null. Valid while this manager lives.
    Achievement* GetAchievement(const std::string& name);
    /// Count + 1 on the named achievement; nothing for an unknown name.
    void AddAchievement(const std::string& name);
    /// Count - 1 (it may go below 0); nothing for an unknown name.
    void RemoveAchievement(const std::string& name);
    std::vector<Achievement>& Achievements() { return achievements; }

    static void Describe(Engine::TypeBuilder<AchievementManager>& t);

private:
    static inline Engine::Ref<AchievementManager> current_;
    std::vector<Achievement> achievements;
};

} // namespace Management::Achievements
