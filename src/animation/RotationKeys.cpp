// SPDX-License-Identifier: MIT
#include "animation/RotationKeys.h"

#include "core/registry/TypeBuilder.h"

namespace Animations {

// Registers what KeyCycle's DescribeCycle supplies, here for keys that turn.
void RotationKeys::Describe(Engine::TypeBuilder<RotationKeys>& t) { DescribeCycle(t); }

} // namespace Animations
