// SPDX-License-Identifier: MIT
#pragma once

#include "animation/KeyCycle.h"
#include "animation/RotationKey.h"

namespace Animations {

/// Turns a target through a cycle of relative turns about the Z axis without end, each key with its own
/// duration, delay and ease.
class RotationKeys : public KeyCycle<RotationKey> {
public:
    static void Describe(Engine::TypeBuilder<RotationKeys>& t);
};

} // namespace Animations
