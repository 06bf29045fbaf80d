// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Every type scene data can name, found by class name or dotted name. Types are added by explicit
/// registration lists (one per library), never by static initialisers.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    /// Adds T under its dotted name ("Events.CounterConditionEvent"); the class name is the last part. The same
    /// registration again is a no-op; T under a second name, or a name (dotted or short) already taken by another
    /// type, throws std::logic_error: a list with a clash fails at start rather than losing a type.
    template <class T>
    const TypeInfo& Register(std::string_view dottedName) {
        auto& info = const_cast<TypeInfo&>(TypeInfoFor<T>());
        Add(info, dottedName);
        return info;
    }

    /// By class name or dotted name; null when unknown.
    const TypeInfo* Find(std::string_view name) const;
    /// The registered type of an object's dynamic type, or null.
    const TypeInfo* TypeOf(const Object& o) const;
    const TypeInfo* TypeOf(const std::type_info& t) const;
    std::vector<std::string> Names() const;
    const std::vector<const TypeInfo*>& All() const { return all_; }

private:
    void Add(TypeInfo& info, std::string_view dottedName);

    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byCpp_;
    std::vector<const TypeInfo*> all_;
};

} // namespace Engine
