// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/physics2d/PhysicsWorld.h"

#include <memory>

namespace Engine::Testing {

/// What the perch command provides to every game run: the 2D world and the input system. Tests that need them
/// call this, as nothing creates a service on lookup.
inline void ProvideStandardServices(Runtime& runtime) {
    runtime.Provide(std::make_unique<PhysicsWorld>());
    runtime.Provide(std::make_unique<InputSystem>(runtime));
}

} // namespace Engine::Testing
