// SPDX-License-Identifier: MIT
#pragma once

#include "animation/KeyCycle.h"
#include "animation/MovingKey.h"

namespace Animations {

/// Moves a target through a cycle of key positions without end, each key with its own duration, delay and ease.
class MovingKeys : public KeyCycle<MovingKey> {
public:
    static void Describe(Engine::TypeBuilder<MovingKeys>& t);
};

} // namespace Animations
