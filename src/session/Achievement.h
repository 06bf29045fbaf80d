// SPDX-License-Identifier: MIT
#pragma once

#include "platform/render/Sprite.h"

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace Management::Achievements {

struct Achievement;

/// A bound event that carries an achievement (valid for the duration of the call).
using AchievementEvent = Engine::BoundEvent<Achievement*>;

/// A named counter with an icon, kept in an AchievementManager's list.
struct Achievement {
    /// Invoked with this achievement after every write of Count, also when the value does not change.
    AchievementEvent OnChanged;

    const std::string& Name() const { return name; }
    /// The icon's sprite, shared with the content library.
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    int Count() const { return count; }
    void SetCount(int value);

    Achievement() = default;
    Achievement(std::string n, int c) : name(std::move(n)), count(c) {}

    static void Describe(Engine::TypeBuilder<Achievement>& t);

private:
    std::string name;
    std::shared_ptr<Engine::Sprite> icon;
    int count = 0;
};

} // namespace Management::Achievements
