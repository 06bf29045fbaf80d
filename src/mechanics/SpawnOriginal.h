// SPDX-License-Identifier: MIT
#pragma once

#include "core/Ref.h"
#include "core/SceneObject.h"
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

template <>
struct ValueTraits<Mechanics::SpawnOriginal> {
    static constexpr ValueKind kind = ValueKind::Reference;
    static std::string Name() { return "reference to a SceneObject or a template"; }
    static void Read(Mechanics::SpawnOriginal& d, const Json& j, ReadContext& c);
    static Json Write(const Mechanics::SpawnOriginal& v, WriteContext& w);
    static void Copy(Mechanics::SpawnOriginal& d, const Mechanics::SpawnOriginal& s, CopyContext& c);
};

} // namespace Engine
