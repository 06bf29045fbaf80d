// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"
#include "core/registry/JsonText.h"

#include <string>
#include <string_view>

namespace Engine::Records {

/// Compact JSON of a described record, fields in declared order: {"value":2,"condition":3}.
template <class R>
std::string ToJson(const R& record) {
    WriteContext w;
    return JsonText(WriteRecordFields(TypeInfoFor<R>(), &record, w));
}

/// Reads a record from JSON text: fields by name, a missing one keeps its value, unknown ones are ignored.
/// Answers false (record untouched) when the text is not a JSON object.
template <class R>
bool FromJson(std::string_view text, R& record) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    R read = record;
    PlainReadContext c;
    ReadRecordFields(TypeInfoFor<R>(), &read, j, c, false);
    if (!c.errors.empty()) return false;
    record = read;
    return true;
}

} // namespace Engine::Records
