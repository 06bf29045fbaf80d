// SPDX-License-Identifier: MIT
#include "core/event/BoundEvent.h"

#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/ValueType.h"
#include "core/registry/TypeInfo.h"
#include "core/registry/TypeRegistry.h"

namespace Engine {

// Needs a non-null operation, and must run again whenever operation or self changes, since run and
// receiver are cached from them.
void PrepareConfigured(ConfiguredListener& c) {
    c.run = c.operation->run;
    c.receiver = c.operation->receiver(c.self);
}

void BoundEventBase::ReadListeners(const Json& list, const ValueType* argType, ReadContext& c) {
    if (!list.is_array()) {
        c.Error("expected an array of listeners, got " + DescribeJson(list));
        return;
    }
    // Cleared only after the shape check, so a value that is not an array leaves the existing
    // listeners in place.
    ClearConfigured();
    for (size_t i = 0; i < list.size(); ++i) {
        ReadScope s(c, i);
        c.BindListener(*this, argType, list[i]);
    }
}

Json BoundEventBase::WriteListeners(WriteContext& w) const {
    Json list = Json::array();
    for (const ConfiguredListener& l : Configured()) {
        Json out = Json::object();
        const Object* target = l.targetObject.Get();
        // The cast relies on targetObject always referring to a SceneObject; a destroyed target is
        // written as null.
        out["target"] = target ? Json(static_cast<const SceneObject*>(target)->Path()) : Json(nullptr);
        if (l.componentType) out["component"] = l.componentType->fullName;
        out["call"] = l.operation ? l.operation->name : std::string();
        if (l.fixedArgument && l.operation && l.operation->param)
            out["arg"] = l.operation->param->Write(l.fixedArgument.get(), w);
        list.push_back(std::move(out));
    }
    return list;
}

void BoundEventBase::CopyListeners(const BoundEventBase& source, CopyContext& c) {
    ClearConfigured();
    for (const ConfiguredListener& l : source.Configured()) {
        Object* oldTarget = static_cast<Object*>(HandleTable::Get(l.target));
        if (!oldTarget) continue;
        Object* newTarget = c.Remap(oldTarget);
        // The copy still carries the source's run, receiver and shared fixed argument.
        // AddConfigured refreshes the first two from the new self, and the argument is replaced
        // below.
        ConfiguredListener copy = l;
        copy.target = newTarget->Handle();
        copy.targetObject = Ref<Object>(c.Remap(l.targetObject.Get()));
        // Without a named component type the operation belongs to the scene object itself.
        const TypeInfo* selfType = l.componentType ? l.componentType : &TypeInfoFor<SceneObject>();
        copy.self = selfType->cast(newTarget);
        if (!copy.self) continue;
        if (l.fixedArgument && l.operation->param) {
            // A new value keeps the two events from sharing one argument, and Copy receives c for
            // whatever inside it needs remapping.
            copy.fixedArgument = l.operation->param->Make();
            l.operation->param->Copy(copy.fixedArgument.get(), l.fixedArgument.get(), c);
        }
        AddConfigured(std::move(copy));
    }
}

} // namespace Engine
