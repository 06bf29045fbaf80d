// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"

#include <string>

namespace UI {

/// Hands the current level number, formatted, to a text at its first frame.
class CurrentLevelText : public Engine::Component {
public:
    /// Composite format; {0} is the level number. Default "{0}".
    std::string format = "{0}";
    /// Receives the formatted text.
    Engine::StringEvent OnLevelText;

    void Start() override;

    static void Describe(Engine::TypeBuilder<CurrentLevelText>& t);
};

} // namespace UI
