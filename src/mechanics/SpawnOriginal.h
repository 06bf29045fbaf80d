// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/object/SceneObject.h"
#include "core/registry/ValueTraits.h"
#include "core/scene/Template.h"

#include <memory>

namespace Mechanics {

/// What a spawner copies: an object of a loaded scene, named in scene data by {"ref": path}, or an object
/// template, named by {"template": path}.
struct SpawnOriginal {
    Engine::Ref<Engine::SceneObject> object;
    std::shared_ptr<Engine::Template> objectTemplate;
};

} // namespace Mechanics

namespace Engine {

/// A spawner's original reads {"ref": path} or {"template": path}.
template <>
struct ValueTraits<Mechanics::SpawnOriginal> {
    static const ValueType& Type();
};

} // namespace Engine
