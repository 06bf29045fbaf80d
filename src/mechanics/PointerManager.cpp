// SPDX-License-Identifier: MIT
#include "mechanics/PointerManager.h"

#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"
#include "core/scene/Instantiate.h"
#include "core/scene/Template.h"
#include "mechanics/Pointer.h"
#include "mechanics/PointerTarget.h"
#include "mechanics/PointerUser.h"

#include <algorithm>

namespace Mechanics::Pointer {

void PointerManager::CreatePointer(PointerTarget* target) {
    auto old = std::find_if(pointers.begin(), pointers.end(), [target](const Engine::Ref<Pointer>& p) { return p && p->Target() == target; });
    if (old != pointers.end()) Engine::Destroy(&(*old)->gameObject());
    if (!pointerTemplate) return;
    Engine::SceneObject* under = parent ? &parent->gameObject() : nullptr;
    Engine::SceneObject& copy = Engine::Instantiate(*pointerTemplate, under);
    if (Pointer* pointer = copy.GetComponent<Pointer>()) {
        pointer->SetTarget(target);
        pointer->user = user.Get();
    }
}

void PointerManager::CreatePointersForAll() {
    // CreatePointer leaves the list alone, but a listener of the new pointers might not.
    const std::vector<Engine::Ref<PointerTarget>> all = targets;
    for (const Engine::Ref<PointerTarget>& t : all)
        if (t) CreatePointer(t.Get());
}

void PointerManager::Describe(Engine::TypeBuilder<PointerManager>& t) {
    t.Field("user", &PointerManager::user);
    t.Field("targets", &PointerManager::targets);
    t.Field("pointerTemplate", &PointerManager::pointerTemplate);
    t.Field("parent", &PointerManager::parent);
    t.Field("pointers", &PointerManager::pointers);
    t.Operation<&PointerManager::CreatePointer>("CreatePointer");
    t.Operation<&PointerManager::CreatePointersForAll>("CreatePointersForAll");
}

} // namespace Mechanics::Pointer
