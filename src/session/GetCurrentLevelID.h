// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events {

/// Hands the number of the level being played to scene data.
class GetCurrentLevelID : public Engine::Component {
public:
    /// Invoked by Get with LevelManager.currentLevel.
    Engine::IntEvent OnLevelID;

    void Get();

    static void Describe(Engine::TypeBuilder<GetCurrentLevelID>& t);
};

} // namespace Events
