// SPDX-License-Identifier: MIT
#include "core/scene/OperationLookup.h"

#include "core/object/Component.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/SceneReadContext.h"

namespace Engine {

namespace {
// The operation names a fault suggests from: the named type's, or the object's own and its components'.
std::vector<std::string> Candidates(const SceneObject& object, const TypeInfo* named) {
    // With a type named, Find searches that type alone, so names from other components would be
    // misleading suggestions.
    if (named) return named->OperationNames();
    std::vector<std::string> out = TypeInfoFor<SceneObject>().OperationNames();
    for (const auto& c : object.components())
        if (const TypeInfo* type = TypeRegistry::Global().TypeOf(*c))
            for (auto& n : type->OperationNames()) out.push_back(std::move(n));
    return out;
}
} // namespace

OperationLookup OperationLookup::Find(SceneObject& object, std::string_view path, const std::string* typeName,
                                      std::string_view call, bool hasArgument, const ValueType* forwarded) {
    OperationLookup found;
    const TypeInfo& own = TypeInfoFor<SceneObject>();
    const TypeInfo* named = nullptr;
    if (typeName) {
        const TypeInfo* type = TypeRegistry::Global().Find(*typeName);
        // A registered type that is neither a component type nor SceneObject itself gets the same
        // fault as a name the registry lacks.
        if (!type || (type->kind != TypeKind::Component && type != &own)) {
            std::vector<std::string> names = SceneReadContext::ComponentTypeNames();
            names.push_back(own.name);
            found.fault = "unknown type \"" + *typeName + "\"" + DidYouMean(*typeName, names);
            found.faultPart = "component";
            return found;
        }
        named = type;
        if (type == &own) {
            found.target = &object;
            found.self = &object;
        } else {
            // The first component that casts to the type is taken. With two of the same type on
            // the object, the second is never reached.
            for (const auto& c : object.components())
                if (void* self = type->cast(c.get())) {
                    found.target = c.get();
                    found.self = self;
                    found.componentType = type;
                    break;
                }
            if (!found.target) {
                found.fault = "\"" + std::string(path) + "\" has no " + type->name;
                found.faultPart = "component";
                return found;
            }
        }
        // No fallback to the object or its other components: a null result goes to the shared
        // fault below.
        found.operation = type->FindOperation(call, hasArgument, forwarded);
    } else if ((found.operation = own.FindOperation(call, hasArgument, forwarded))) {
        found.target = &object;
        found.self = &object;
    } else {
        // Without a type name the object's own operations come first, then its components in
        // order. If two components both offer a matching call, the earlier one gets it.
        for (const auto& c : object.components()) {
            const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
            // The assignment is part of the test: a failed try leaves operation null, so running
            // out of components also ends in the fault below.
            if (type && (found.operation = type->FindOperation(call, hasArgument, forwarded))) {
                found.target = c.get();
                found.self = type->cast(c.get());
                found.componentType = type;
                break;
            }
        }
    }
    // A named type may have set target, self and componentType before its operation lookup failed.
    // They are reset so that a result with a fault never carries a target, as in the early returns
    // above.
    if (!found.operation) {
        found.fault = "no such operation \"" + std::string(call) + "\" on \"" + std::string(path) + "\"" +
                      DidYouMean(call, Candidates(object, named));
        found.faultPart = "call";
        found.target = nullptr;
        found.self = nullptr;
        found.componentType = nullptr;
    }
    return found;
}

// Only builds the text: the caller has already found that path leads nowhere, and candidates are
// the names a suggestion is drawn from.
std::string OperationLookup::UnresolvedObject(std::string_view path, const std::vector<std::string>& candidates) {
    return "unresolved reference \"" + std::string(path) + "\"" + DidYouMean(path, candidates);
}

std::string OperationLookup::TakesNoArgument(std::string_view call) {
    return "\"" + std::string(call) + "\" takes no argument";
}

} // namespace Engine
