// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Management {
class LevelManager;
}

namespace UI {

/// The home screen's Continue: starts the level after the last completed one when the worms collected meet its
/// requirement, else selects it in the start view, which shows why it is locked and offers the unlock.
class ContinueLevel : public Engine::Component {
public:
    /// The grid whose items and start view are used.
    Engine::Ref<Management::LevelManager> levelManager;

    void Continue();

    static void Describe(Engine::TypeBuilder<ContinueLevel>& t);
};

} // namespace UI
