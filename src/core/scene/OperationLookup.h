// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class SceneObject;
class TypeInfo;
class ValueType;
struct OperationInfo;

/// The operation a call by name runs, and what it runs on: what scene-data listeners and input-script calls
/// both find, with the same messages when they find nothing.
struct OperationLookup {
    const OperationInfo* operation = nullptr;
    /// The object or component the operation runs on, and the same as an instance of the type it was found on.
    Object* target = nullptr;
    void* self = nullptr;
    /// The component's type when the operation is a component's; null for the object's own.
    const TypeInfo* componentType = nullptr;
    /// Empty when found; else the message and the part of the call it is about ("component" or "call").
    std::string fault;
    const char* faultPart = nullptr;

    /// On a named type (a component type, or the object's own type "SceneObject"): that type's instance on the
    /// object. Without one (typeName null): the object's own operations first, then its components' in order.
    /// hasArgument and forwarded choose among overloads (TypeInfo::FindOperation).
    static OperationLookup Find(SceneObject& object, std::string_view path, const std::string* typeName,
                                std::string_view call, bool hasArgument, const ValueType* forwarded);

    /// The message for an object path that names nothing, with a near miss among candidates.
    static std::string UnresolvedObject(std::string_view path, const std::vector<std::string>& candidates);
    /// The message for a fixed argument given to an operation without a parameter.
    static std::string TakesNoArgument(std::string_view call);
};

} // namespace Engine
