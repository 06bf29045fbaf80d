// SPDX-License-Identifier: MIT
#include "platform/ui/Selectable.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Registers the interactable flag both as a stored field and through its accessors; Click is bound
// to the virtual method, so the concrete widget's override runs.
void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_).Doc("Whether clicks do anything, default true");
    t.Property<&Selectable::interactable, &Selectable::SetInteractable>("Interactable").Doc("Whether clicks do anything, default true");
    t.Operation<&Selectable::Click>("Click").Doc("A click through the widget's own checks: nothing happens unless IsInteractable()");
}

} // namespace Engine
