// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace Engine {

/// Runs every tween of the runtime once per frame, each on its own clock (scaled or real).
class TweenEngine {
public:
    void Update(float scaledDelta, float realDelta);
    void KillAll();
    size_t ActiveCount() const { return 0; }
};

} // namespace Engine
