// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"
#include "core/Component.h"
#include "core/registry/TypeBuilder.h"

namespace Engine {

/// A clickable UI button.
class Button : public Component {
public:
    /// Whether clicks reach onClick, default true.
    bool interactable = true;
    BoundEvent<> onClick;
    /// A click through the button's own checks.
    void Click() {
        if (interactable && isLive()) onClick.Invoke();
    }
    static void Describe(TypeBuilder<Button>& t) {
        t.Field("interactable", &Button::interactable);
        t.Event("onClick", &Button::onClick);
    }
};

} // namespace Engine
