// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/Json.h"

namespace Engine {
class TypeRegistry;
}

namespace Perch {

/// A JSON Schema (draft 2020-12) of the game's content files, made from the registry: a scene file
/// ({"objects": [...]}), a template file ({"object": {...}}) or a data asset file ({"type": T, fields...}). Every
/// component and record allows only its described fields, so an editor flags a misspelt one and completes them.
Engine::Json ContentSchema(const Engine::TypeRegistry& registry);

} // namespace Perch
