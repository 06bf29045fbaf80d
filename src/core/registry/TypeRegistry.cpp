// SPDX-License-Identifier: MIT
#include "core/registry/TypeRegistry.h"

#include "core/Object.h"

namespace Engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::Add(TypeInfo& info, std::string_view dottedName) {
    if (byCpp_.count(std::type_index(*info.cppType))) return;
    info.fullName = std::string(dottedName);
    const auto dot = dottedName.rfind('.');
    info.name = std::string(dot == std::string_view::npos ? dottedName : dottedName.substr(dot + 1));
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

const TypeInfo* TypeRegistry::TypeOf(const std::type_info& t) const {
    auto it = byCpp_.find(std::type_index(t));
    return it == byCpp_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto* t : all_) out.push_back(t->name);
    return out;
}

} // namespace Engine
