// SPDX-License-Identifier: MIT
#include "animation/RotationKeys.h"

namespace Animations {

void RotationKeys::Describe(Engine::TypeBuilder<RotationKeys>& t) { DescribeCycle(t); }

} // namespace Animations
