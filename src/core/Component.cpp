// SPDX-License-Identifier: MIT
#include "core/Component.h"

#include "core/Runtime.h"

namespace Engine {

// Flips a component's own flag and, on a real change under an active object, has the current
// runtime sync it.
void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (object_ && object_->activeInHierarchy())
        if (Runtime* r = Runtime::Current()) r->SyncComponent(*this);
}

} // namespace Engine
