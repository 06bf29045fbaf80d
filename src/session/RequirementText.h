// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace UI {

class LevelStartView;

/// Says in numbers what the level selected in the start view needs, for its lock hint.
class RequirementText : public Engine::Component {
public:
    /// The view whose selected level is described.
    Engine::Ref<LevelStartView> startView;
    /// Composite format: {0} the worms collected, {1} the worms the level needs, {2} the worms still missing,
    /// {3} the level number. Default "{0}/{1} worms".
    std::string format = "{0}/{1} worms";
    /// Receives the filled format.
    Engine::StringEvent OnText;

    /// Fills the format for the selected level and invokes OnText; without a selection nothing happens.
    void Show();

    static void Describe(Engine::TypeBuilder<RequirementText>& t);
};

} // namespace UI
