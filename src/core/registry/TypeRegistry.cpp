// SPDX-License-Identifier: MIT
#include "core/registry/TypeRegistry.h"

#include "core/object/Object.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

// Keeps the registered type descriptions and finds them by short name, dotted name or C++ type.
// Register goes through Add, which fills in the names of the TypeInfo and enters its address in
// both maps and the list. Pointers are stored, not copies, so a TypeInfo must stay alive as long
// as the registry is used.
TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::Add(TypeInfo& info, std::string_view dottedName) {
    const auto dot = dottedName.rfind('.');
    // "Events.CounterConditionEvent" gives "CounterConditionEvent"; a name without a dot is its
    // own short name.
    const std::string shortName(dot == std::string_view::npos ? dottedName : dottedName.substr(dot + 1));
    if (auto known = byCpp_.find(std::type_index(*info.cppType)); known != byCpp_.end()) {
        // The registration lists are called again by every test fixture: the same registration is no news.
        if (known->second->fullName == dottedName) return;
        throw std::logic_error(fmt::format("type registry: one type registered twice, as \"{}\" and as \"{}\"",
                                           known->second->fullName, dottedName));
    }
    // Both names are checked before anything is written, so a clash throws with info and the maps
    // unchanged.
    for (const std::string& name : {shortName, std::string(dottedName)}) {
        auto taken = byName_.find(name);
        if (taken != byName_.end())
            throw std::logic_error(fmt::format("type registry: \"{}\" names both \"{}\" and \"{}\"", name,
                                               taken->second->fullName, dottedName));
    }
    info.fullName = std::string(dottedName);
    info.name = shortName;
    byName_[info.name] = &info;
    byName_[info.fullName] = &info;
    byCpp_[std::type_index(*info.cppType)] = &info;
    all_.push_back(&info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& o) const { return TypeOf(typeid(o)); }

// Matches the exact type: an unregistered class derived from a registered one gives null.
const TypeInfo* TypeRegistry::TypeOf(const std::type_info& t) const {
    auto it = byCpp_.find(std::type_index(t));
    return it == byCpp_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    // Short names, in order of registration.
    for (auto* t : all_) out.push_back(t->name);
    return out;
}

} // namespace Engine
