// SPDX-License-Identifier: MIT
#include "animation/MovingKeys.h"

namespace Animations {

void MovingKeys::Describe(Engine::TypeBuilder<MovingKeys>& t) { DescribeCycle(t); }

} // namespace Animations
