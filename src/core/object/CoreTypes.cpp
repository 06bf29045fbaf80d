// SPDX-License-Identifier: MIT
#include "core/object/CoreTypes.h"

#include "core/frame/Runtime.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/Template.h"

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& t) {
    t.Operation<&SceneObject::SetActive>("SetActive");
    t.Operation("Destroy", +[](SceneObject& o) { Engine::Destroy(&o); });
    t.Operation("SetParent", +[](SceneObject& o, SceneObject* parent) { o.SetParent(parent, true); });
}

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Register<SceneObject>("SceneObject");
    registry.Register<Transform>("Transform");
    registry.Register<Template>("Template");
}

} // namespace Engine
