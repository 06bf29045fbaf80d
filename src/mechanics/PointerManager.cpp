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

// Makes on-screen pointers by copying a template, for one target or for the whole target list.
// CreatePointer looks in pointers for a live one that already shows the target, has it destroyed,
// and sets up the new copy. It never edits the list itself: a Pointer enters it in its own Start
// and leaves it in its OnDestroy.
void PointerManager::CreatePointer(PointerTarget* target) {
    auto old = std::find_if(pointers.begin(), pointers.end(), [target](const Engine::Ref<Pointer>& p) { return p && p->Target() == target; });
    if (old != pointers.end()) Engine::Destroy(&(*old)->gameObject());
    if (!pointerTemplate) return;
    Engine::SceneObject* under = parent ? &parent->gameObject() : nullptr;
    // The parent has to be given here, because Pointer::Start reads the parent's rectangle and
    // later clamps to it.
    Engine::SceneObject& copy = Engine::Instantiate(*pointerTemplate, under);
    if (Pointer* pointer = copy.GetComponent<Pointer>()) {
        // The setter also puts the target's icon on the pointer's image, which a plain store would
        // not.
        pointer->SetTarget(target);
        // Taken once per copy, so a later change of user reaches only pointers made afterwards.
        pointer->user = user.Get();
    }
}

void PointerManager::CreatePointersForAll() {
    // CreatePointer leaves the list alone, but a listener of the new pointers might not.
    const std::vector<Engine::Ref<PointerTarget>> all = targets;
    // References to destroyed targets read as null and are passed over.
    for (const Engine::Ref<PointerTarget>& t : all)
        if (t) CreatePointer(t.Get());
}

void PointerManager::Describe(Engine::TypeBuilder<PointerManager>& t) {
    t.Field("user", &PointerManager::user).Doc("What new pointers point from; each PointerUser takes this place at its first frame");
    t.Field("targets", &PointerManager::targets).Doc("The known targets; scene data may list some, and targets append themselves");
    t.Field("pointerTemplate", &PointerManager::pointerTemplate).Doc("Copied by CreatePointer; its root carries the Pointer");
    t.Field("parent", &PointerManager::parent).Doc("The user-interface rectangle new pointers are placed in");
    t.Field("pointers", &PointerManager::pointers).Doc("The live pointers, in the order of their first frames");
    t.Operation<&PointerManager::CreatePointer>("CreatePointer").Doc("Replaces the pointer to target, if there is one, by a new one");
    t.Operation<&PointerManager::CreatePointersForAll>("CreatePointersForAll").Doc("CreatePointer for each of targets, in list order");
}

} // namespace Mechanics::Pointer
