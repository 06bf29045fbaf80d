// SPDX-License-Identifier: MIT
#include "core/scene/ContentWriteContext.h"

#include "core/object/Component.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/Template.h"

namespace Engine {

// Turns live pointers into the JSON that scene data holds for them, with null for a null pointer
// and a text in angle brackets for what has no content name. Transform is tested before Component,
// so it is written by its object's path alone, without "component".
Json ContentWriteContext::ReferenceTo(const Object* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return Json{{"ref", o->Path()}};
    if (auto* t = dynamic_cast<const Transform*>(target)) return Json{{"ref", t->gameObject().Path()}};
    if (auto* c = dynamic_cast<const Component*>(target)) {
        const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
        return Json{{"ref", c->gameObject().Path()}, {"component", type ? type->name : std::string("Component")}};
    }
    return "<object>";
}

Json ContentWriteContext::AssetReference(const void* asset, const TypeInfo& type) {
    if (!asset) return nullptr;
    const std::string path = library_ ? library_->PathOf(asset) : std::string();
    // Reached without a library as well as for an asset the library has no path for.
    if (path.empty()) return "<" + type.name + ">";
    return Json{{&type == &TypeInfoFor<Template>() ? "template" : "asset", path}};
}

} // namespace Engine
