// SPDX-License-Identifier: MIT
#include "core/object/Component.h"

#include "core/frame/Runtime.h"

namespace Engine {

// Returns early on an unchanged flag, so only a real change on an active object reaches
// SyncComponent.
void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (object_ && object_->activeInHierarchy())
        if (Runtime* r = Runtime::Current()) r->SyncComponent(*this);
}

} // namespace Engine
