// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/MemberFnBytes.h"
#include "core/registry/ValueType.h"
#include "core/scene/ContentProblem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class BoundEventBase;
class Component;
class Object;
class SceneObject;

/// A configured field: scene data sets it, copies carry it, dumps show it.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// The field's address inside an instance of the described type.
    std::function<void*(void*)> address;
    /// One line on what it sets, with its unit where it has one.
    std::string description;
};

/// A property: a getter and a setter under one name. The setter is also callable as an operation.
struct PropertyInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// Calls the getter on an instance of the described type and hands its value to use(value, context).
    std::function<void(void* self, void (*use)(const void* value, void* context), void* context)> read;
    std::string description;

    /// The property's current value, written as scene data writes a value of its type.
    Json get(void* self, WriteContext& w) const;
};

/// An operation callable by name from listeners, delayed calls and input scripts, with 0 or 1 parameter.
struct OperationInfo {
    std::string name;
    /// The parameter's type, null for none.
    const ValueType* param = nullptr;
    /// An instance of the described type as the receiver `run` takes: the class whose Describe named the
    /// operation, a base of the described type for one included through Base<>.
    std::function<void*(void* self)> receiver;
    /// Runs the operation on a receiver with a pointer to its argument (ignored without a parameter). One named
    /// at compile time calls its function directly from here; one given as a value calls `function`.
    void (*run)(const OperationInfo& op, void* receiver, const void* arg) = nullptr;
    detail::MemberFnBytes function;
    std::string description;

    /// Calls the operation on an instance of the described type.
    void Call(void* self, const void* arg) const { run(*this, receiver(self), arg); }
};

/// A bound event of the type that scene data can add listeners to.
struct EventInfo {
    std::string name;
    /// The event's argument type, null for none.
    const ValueType* arg = nullptr;
    std::function<BoundEventBase*(void*)> address;
    /// One line on when it is invoked.
    std::string description;
};

enum class TypeKind { Component, Record, Object };

/// Everything the registry knows of one type: names, fields, properties, operations and events.
class TypeInfo {
public:
    /// The class name ("CounterConditionEvent").
    std::string name;
    /// The dotted name with namespace ("Events.CounterConditionEvent"), or the class name.
    std::string fullName;
    TypeKind kind = TypeKind::Record;
    const std::type_info* cppType = nullptr;
    /// The registered type this one extends, if it was described with Base<>.
    const TypeInfo* base = nullptr;

    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<OperationInfo> operations;
    std::vector<EventInfo> events;

    /// Makes a new component of this type (null for abstract or non-component types).
    std::function<std::unique_ptr<Component>()> createComponent;
    /// Makes a new default record or asset instance (null when not default-constructible).
    std::function<std::shared_ptr<void>()> createInstance;
    /// The object as an instance of this type (the pointer the accessors take), or null.
    std::function<void*(Object*)> cast;
    /// Tests of a loaded instance, references resolved, for faults that play tolerates; run by `perch check` only.
    /// Each fault is a problem whose pointer is relative to the instance ("/levels", empty for the whole) and whose
    /// file is left empty: the check of the content places it.
    std::vector<std::function<void(const void* self, std::vector<ContentProblem>& faults)>> configurationChecks;
    /// Tests of a loaded instance whose problems fail the load itself (scene loader), in play as in check; pointers
    /// and files as configurationChecks give them.
    std::vector<std::function<void(const void* self, std::vector<ContentProblem>& faults)>> loadChecks;

    const FieldInfo* FindField(std::string_view n) const;
    /// The first operation of that name.
    const OperationInfo* FindOperation(std::string_view n) const;
    /// Among operations of that name (overloads such as Lock() and Lock(float)), the one that fits the call: with a
    /// fixed argument, one with a parameter; else one taking the forwarded type; else one without a parameter.
    /// Falls back to the first of that name, so the caller reports the mismatch.
    const OperationInfo* FindOperation(std::string_view n, bool hasArgument, const ValueType* forwarded) const;
    const EventInfo* FindEvent(std::string_view n) const;
    const PropertyInfo* FindProperty(std::string_view n) const;
    std::vector<std::string> FieldNames() const;
    std::vector<std::string> OperationNames() const;
    bool IsA(const TypeInfo& other) const;
};

/// The description of T, built on first use from T::Describe when T has one.
template <class T>
const TypeInfo& TypeInfoFor();

} // namespace Engine
