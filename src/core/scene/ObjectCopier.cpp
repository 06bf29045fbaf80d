// SPDX-License-Identifier: MIT
#include "core/scene/ObjectCopier.h"

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeRegistry.h"

namespace Engine {

// Copies a tree in two passes. CopyStructure walks depth first, making each object and component
// and recording original-to-copy pairs in map_ and components_; CopyContent then runs over
// components_ and fills in fields and listeners. Those copies receive this copier as their
// context, and Remap answers them from map_. Both containers are cleared at the start, so one
// copier can serve several calls without sending references into an earlier copy.
std::unique_ptr<SceneObject> ObjectCopier::Copy(const SceneObject& original) {
    map_.clear();
    components_.clear();
    SceneBuilder builder;
    CopyStructure(original, nullptr, builder);
    std::unique_ptr<SceneObject> copy = std::move(builder.roots().front());
    // Every object and component of the copy exists before any field is copied, so references can be remapped.
    for (auto& [src, dst] : components_) CopyContent(*src, *dst);
    return copy;
}

Object* ObjectCopier::Remap(Object* target) {
    if (!target) return nullptr;
    auto it = map_.find(target);
    return it == map_.end() ? target : it->second;
}

SceneObject& ObjectCopier::CopyStructure(const SceneObject& src, SceneObject* parent, SceneBuilder& builder) {
    SceneObject* dst = &builder.CreateObject(src.name(), parent);
    map_[&src] = dst;
    // The transform has its own entry beside its object's, so a reference to it is remapped too.
    map_[&src.transform()] = &dst->transform();
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    dst->SetActive(src.activeSelf());
    dst->transform().SetLocalPosition(src.transform().localPosition());
    dst->transform().SetLocalRotation(src.transform().localRotation());
    dst->transform().SetLocalScale(src.transform().localScale());
    for (const auto& c : src.components()) {
        const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
        // A skipped component gets no map_ entry, so a reference to it from elsewhere in the tree
        // still points at the original.
        if (!type || !type->createComponent) {
            Log::Errorf("Instantiate: a component of \"{}\" has no registered type and is not copied", src.Path());
            continue;
        }
        Component& copy = dst->Attach(type->createComponent());
        copy.SetEnabled(c->enabled());
        map_[c.get()] = &copy;
        components_.emplace_back(c.get(), &copy);
    }
    for (const auto& child : src.children()) CopyStructure(*child, dst, builder);
    return *dst;
}

void ObjectCopier::CopyContent(const Component& src, Component& dst) {
    // Dereferenced unchecked: components_ holds only components whose type CopyStructure found.
    const TypeInfo& type = *TypeRegistry::Global().TypeOf(src);
    void* from = type.cast(const_cast<Component*>(&src));
    void* to = type.cast(&dst);
    for (const FieldInfo& f : type.fields) f.type->Copy(f.address(to), f.address(from), *this);
    for (const EventInfo& e : type.events) e.address(to)->CopyListeners(*e.address(from), *this);
}

} // namespace Engine
