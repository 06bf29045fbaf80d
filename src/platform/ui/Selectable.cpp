// SPDX-License-Identifier: MIT
#include "platform/ui/Selectable.h"

#include "core/registry/TypeBuilder.h"

namespace Engine {

// Exposes the flag both as a stored field and through its accessors; Click is virtual, so the
// operation runs the concrete widget's override.
void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_);
    t.Property<&Selectable::interactable, &Selectable::SetInteractable>("Interactable");
    t.Operation<&Selectable::Click>("Click");
}

} // namespace Engine
