// SPDX-License-Identifier: MIT
#include "core/object/CoreTypes.h"

#include "core/frame/Runtime.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/Template.h"

namespace Engine {

// Makes the core object types available by name: Describe lists the operations of a scene object,
// and RegisterCoreTypes enters the types under the string keys given here.
void SceneObject::Describe(TypeBuilder<SceneObject>& t) {
    t.Operation<&SceneObject::SetActive>("SetActive").Doc("Activates or deactivates the object and so its subtree, running OnEnable/OnDisable (and a first Awake)");
    t.Operation("Destroy", +[](SceneObject& o) { Engine::Destroy(&o); }).Doc("Destroys the object (with its children) at the end of the frame");
    // The wrapper fixes keepWorld to true, so this operation takes only the new parent and the
    // object keeps its place in the world.
    t.Operation("SetParent", +[](SceneObject& o, SceneObject* parent) { o.SetParent(parent, true); }).Doc("Moves under a new parent (null: a root of the same scene) as its last child");
}

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Register<SceneObject>("SceneObject");
    registry.Register<Transform>("Transform");
    registry.Register<Template>("Template");
}

} // namespace Engine
