// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the input layer's types for scene data: the window and scripts feed the InputSystem service, game
/// code reads it through Input, and scene data gives controls keys with KeyEvents.
void RegisterInputTypes(TypeRegistry& registry);

} // namespace Engine
