// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"

#include <string>
#include <string_view>

namespace Engine::Records {

/// Compact JSON of a record of the given type, fields in declared order.
std::string WriteText(const TypeInfo& type, const void* record);
/// Reads the fields of a record of the given type from JSON text into record; false (record perhaps partly
/// read) when the text is not a JSON object or a field does not read.
bool ReadText(std::string_view text, const TypeInfo& type, void* record);

/// Compact JSON of a described record, fields in declared order: {"value":2,"condition":3}.
template <class R>
std::string ToJson(const R& record) {
    return WriteText(TypeInfoFor<R>(), &record);
}

/// Reads a record from JSON text: fields by name, a missing one keeps its value, unknown ones are ignored.
/// Answers false (record untouched) when the text is not a JSON object.
template <class R>
bool FromJson(std::string_view text, R& record) {
    R read = record;
    if (!ReadText(text, TypeInfoFor<R>(), &read)) return false;
    record = read;
    return true;
}

} // namespace Engine::Records
