// SPDX-License-Identifier: MIT
#include "core/tween/TweenEngine.h"

namespace Engine {

void TweenEngine::Update(float, float) {}
void TweenEngine::KillAll() {}

} // namespace Engine
