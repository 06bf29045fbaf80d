// SPDX-License-Identifier: MIT
#include "core/registry/Records.h"

#include "core/registry/Json.h"
#include "core/registry/JsonText.h"

namespace Engine::Records {

// Converts described records to compact JSON text and back, leaving the fields to
// WriteRecordFields and ReadRecordFields.
std::string WriteText(const TypeInfo& type, const void* record) {
    WriteContext w;
    return JsonText(WriteRecordFields(type, record, w));
}

bool ReadText(std::string_view text, const TypeInfo& type, void* record) {
    // With exceptions off, malformed text yields a discarded value instead of throwing.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    PlainReadContext c;
    ReadRecordFields(type, record, j, c, false);
    return c.errors.empty();
}

} // namespace Engine::Records
