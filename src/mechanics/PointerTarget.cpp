// SPDX-License-Identifier: MIT
#include "mechanics/PointerTarget.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/PointerManager.h"

#include <algorithm>

namespace Mechanics::Pointer {

// Adds a target to the current manager's list at its first frame and takes it out again on
// request. Both methods look up the manager when they run and do nothing without one.
void PointerTarget::Start() {
    if (PointerManager* manager = PointerManager::current()) manager->targets.emplace_back(this);
}

void PointerTarget::UnRegisterTarget() {
    PointerManager* manager = PointerManager::current();
    if (!manager) return;
    auto it = std::find(manager->targets.begin(), manager->targets.end(), this);
    // One call erases one entry, so a target listed twice needs two calls.
    if (it != manager->targets.end()) manager->targets.erase(it);
}

void PointerTarget::Describe(Engine::TypeBuilder<PointerTarget>& t) {
    t.Field("icon", &PointerTarget::icon).Doc("The picture a pointer to this target shows");
    t.Operation<&PointerTarget::UnRegisterTarget>("UnRegisterTarget").Doc("Removes the first entry of this target from the current manager's targets");
}

} // namespace Mechanics::Pointer
