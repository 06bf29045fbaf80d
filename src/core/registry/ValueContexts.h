// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class BoundEventBase;
class Object;
class TypeInfo;
class ValueType;

/// What a value needs while it is read from scene data: somewhere to report problems, and the scene around it
/// to resolve references and assets. Problems are collected, never thrown.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Reports a problem at the current place (the loader adds file and JSON pointer).
    virtual void Error(std::string message) = 0;
    /// Descends into an object key or array index while reading nested values.
    virtual void Enter(std::string_view key) {}
    virtual void Enter(size_t index) {}
    virtual void Leave() {}
    /// Resolves {"ref": path, "component": type}. type is the wanted component type, null for a SceneObject.
    virtual Object* ResolveReference(const Json& reference, const TypeInfo* type);
    /// Loads {"asset": path} as an instance of type; null after reporting a problem.
    virtual std::shared_ptr<void> LoadAsset(const Json& written, const TypeInfo& type);
    /// Binds one listener {"target", "component", "call", "arg"} to event, which has no listener of it yet and
    /// passes argType (null for nothing).
    virtual void BindListener(BoundEventBase& event, const ValueType* argType, const Json& entry);
};

/// What a value needs to be written out: paths for references and assets.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json ReferenceTo(const Object* target);
    virtual Json AssetReference(const void* asset, const TypeInfo& type);
};

/// Maps references while a tree of objects is copied: targets inside the copied tree go to their copies.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* target) { return target; }
};

/// Scopes an Enter/Leave pair on a read context.
class ReadScope {
public:
    ReadScope(ReadContext& c, std::string_view key) : c_(c) { c_.Enter(key); }
    ReadScope(ReadContext& c, size_t index) : c_(c) { c_.Enter(index); }
    ~ReadScope() { c_.Leave(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    ReadContext& c_;
};

/// A read context that only collects messages; used where no scene is around (records from the preferences).
class PlainReadContext : public ReadContext {
public:
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    std::vector<std::string> errors;
};

} // namespace Engine
