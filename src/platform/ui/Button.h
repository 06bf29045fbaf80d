// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace Engine {

/// A push button: a click invokes onClick.
class Button : public Selectable {
public:
    /// Invoked by each click that passes the button's checks. Code that must bypass them invokes it directly.
    BoundEvent<> onClick;

    /// Invokes onClick when the button is live and interactable.
    void Click() override;

    static void Describe(TypeBuilder<Button>& t);
};

} // namespace Engine
