// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the input layer's types for scene data. Input has no components: the window and scripts feed the
/// InputSystem service, and game code reads it through Input.
void RegisterInputTypes(TypeRegistry& registry);

} // namespace Engine
