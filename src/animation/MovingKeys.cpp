// SPDX-License-Identifier: MIT
#include "animation/MovingKeys.h"

#include "core/registry/TypeBuilder.h"

namespace Animations {

// Registers what KeyCycle's DescribeCycle supplies: the shared fields, operation and configuration
// check.
void MovingKeys::Describe(Engine::TypeBuilder<MovingKeys>& t) { DescribeCycle(t); }

} // namespace Animations
