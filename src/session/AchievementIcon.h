// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/math/Color.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Image.h"
#include "session/AchievementState.h"

namespace UI {

/// One worm icon of a level item: an image shown in one of two tints or hidden. Held by value by its item.
struct AchievementIcon {
    /// The worm picture; its scene object is hidden while the icon is Disabled.
    Engine::Ref<Engine::Image> image;
    /// Tint of a collected worm.
    Engine::Color completedColor;
    /// Tint of a worm not yet collected.
    Engine::Color uncompletedColor;

    /// The current look, default Disabled.
    AchievementState State() const { return state; }
    /// Sets the look and applies it to the image; a number outside the enumeration only is stored.
    void SetState(AchievementState value);

    static void Describe(Engine::TypeBuilder<AchievementIcon>& t);

private:
    AchievementState state = AchievementState::Disabled;
};

} // namespace UI
