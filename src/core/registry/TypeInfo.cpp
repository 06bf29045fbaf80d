// SPDX-License-Identifier: MIT
#include "core/registry/TypeInfo.h"

#include "core/registry/Json.h"

namespace Engine {

namespace {
// Looks up the parts of one type's description by name and reads a property's value as Json. Names
// are searched linearly and the first match in list order wins, with null for no match. The
// pointers returned point into the vectors of the TypeInfo, so adding entries later can leave them
// dangling.
template <class V>
auto FindByName(const std::vector<V>& items, std::string_view n) -> const V* {
    for (const auto& i : items)
        if (i.name == n) return &i;
    return nullptr;
}
} // namespace

Json PropertyInfo::get(void* self, WriteContext& w) const {
    struct Writing {
        const ValueType* type;
        WriteContext& w;
        Json out;
    } writing{type, w, nullptr};
    // The lambda captures nothing because read takes a plain function pointer; its state travels
    // through context. The value is written inside the callback, so its pointer is not kept after
    // read returns.
    read(self, [](const void* value, void* context) {
        auto& wr = *static_cast<Writing*>(context);
        wr.out = wr.type->Write(value, wr.w);
    }, &writing);
    // A member of a local is not moved implicitly, so without std::move the Json would be copied.
    return std::move(writing.out);
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const { return FindByName(fields, n); }
const OperationInfo* TypeInfo::FindOperation(std::string_view n) const { return FindByName(operations, n); }
const OperationInfo* TypeInfo::FindOperation(std::string_view n, bool hasArgument, const ValueType* forwarded) const {
    const OperationInfo* first = nullptr;
    const OperationInfo* withoutParam = nullptr;
    const OperationInfo* takesForwarded = nullptr;
    const OperationInfo* withParam = nullptr;
    for (const auto& o : operations) {
        if (o.name != n) continue;
        if (!first) first = &o;
        if (!o.param && !withoutParam) withoutParam = &o;
        if (o.param && !withParam) withParam = &o;
        // Testing o.param first keeps a null forwarded type from matching an operation without a
        // parameter.
        if (o.param && o.param == forwarded && !takesForwarded) takesForwarded = &o;
    }
    if (hasArgument) return withParam ? withParam : first;
    if (takesForwarded) return takesForwarded;
    return withoutParam ? withoutParam : first;
}

const EventInfo* TypeInfo::FindEvent(std::string_view n) const { return FindByName(events, n); }
const PropertyInfo* TypeInfo::FindProperty(std::string_view n) const { return FindByName(properties, n); }

std::vector<std::string> TypeInfo::FieldNames() const {
    std::vector<std::string> out;
    for (const auto& f : fields) out.push_back(f.name);
    for (const auto& e : events) out.push_back(e.name);
    return out;
}

std::vector<std::string> TypeInfo::OperationNames() const {
    std::vector<std::string> out;
    for (const auto& o : operations) out.push_back(o.name);
    return out;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Starts at this type, so a type is itself; types are compared by address, not by name.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

} // namespace Engine
