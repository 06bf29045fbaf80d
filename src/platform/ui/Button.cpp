// SPDX-License-Identifier: MIT
#include "platform/ui/Button.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// A click reaches onClick listeners only while the button is interactable; Describe registers the
// event on top of what Selectable registers.
void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Event("onClick", &Button::onClick).Doc("Invoked by each click that passes the button's checks. Code that must bypass them invokes it directly");
}

} // namespace Engine
