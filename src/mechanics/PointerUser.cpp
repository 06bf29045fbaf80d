// SPDX-License-Identifier: MIT
#include "mechanics/PointerUser.h"

#include "mechanics/PointerManager.h"

namespace Mechanics::Pointer {

// Overwrites any user the current manager already holds; without a manager it does nothing.
void PointerUser::Start() {
    if (PointerManager* manager = PointerManager::current()) manager->user = this;
}

} // namespace Mechanics::Pointer
