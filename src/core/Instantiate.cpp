// SPDX-License-Identifier: MIT
#include "core/Instantiate.h"

#include "core/Runtime.h"
#include "core/registry/TypeRegistry.h"

#include <unordered_map>

namespace Engine {
namespace {

// Copies a scene object with its whole subtree in two passes. MakeObjects first creates the
// objects and components and records in map which copy stands for which original; Instantiate then
// copies the registered fields. The fields must wait because one may refer to an object created
// later in the walk. The lifecycle stays suspended until the fields are filled.
class TreeCopy : public CopyContext {
public:
    Object* Remap(Object* target) override {
        if (!target) return nullptr;
        auto it = map.find(target);
        // A target outside the copied tree is answered as it is, so the copy shares it with the
        // original.
        return it == map.end() ? target : it->second;
    }

    SceneObject& MakeObjects(SceneBuilder& builder, SceneObject& o, SceneObject* parent) {
        SceneObject* copy = &builder.CreateObject(o.name(), parent);
        copy->SetTag(o.tag());
        copy->SetLayer(o.layer());
        copy->transform().SetLocalPosition(o.transform().localPosition());
        copy->transform().SetLocalRotation(o.transform().localRotation());
        copy->transform().SetLocalScale(o.transform().localScale());
        if (!o.activeSelf()) copy->SetActive(false);
        map[&o] = copy;
        map[&o.transform()] = &copy->transform();
        for (auto& c : o.components()) {
            const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
            // A component whose type is unregistered or cannot be created is left out of the copy
            // and of map, so Remap answers the original for it.
            if (!type || !type->createComponent) continue;
            Component& made = copy->Attach(type->createComponent());
            made.SetEnabled(c->enabled());
            map[c.get()] = &made;
            pairs.push_back({c.get(), &made, type});
        }
        for (auto& child : o.children()) MakeObjects(builder, *child, copy);
        return *copy;
    }

    struct Pair {
        Component* from;
        Component* to;
        const TypeInfo* type;
    };
    std::unordered_map<Object*, Object*> map;
    std::vector<Pair> pairs;
};

} // namespace

SceneObject& Instantiate(SceneObject& original, SceneObject* parent) {
    Runtime& runtime = *Runtime::Current();
    runtime.SuspendLifecycle();
    TreeCopy copy;
    SceneBuilder builder;
    copy.MakeObjects(builder, original, nullptr);
    for (auto& p : copy.pairs)
        for (const auto& f : p.type->fields) {
            // Field addresses are worked out from a pointer to the registered type, so both
            // Component pointers are cast to it first.
            void* from = p.type->cast(p.from);
            void* to = p.type->cast(p.to);
            f.type->Copy(f.address(to), f.address(from), copy);
        }
    runtime.ResumeLifecycle();
    // The tree was built with a null parent, so its top object is the builder's root; the
    // requested parent is applied only here.
    return runtime.Place(std::move(builder.roots().front()), parent);
}

} // namespace Engine
