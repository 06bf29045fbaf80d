// SPDX-License-Identifier: MIT
#include "core/registry/Records.h"

#include "core/registry/Json.h"

namespace Engine::Records {

std::string WriteText(const TypeInfo& type, const void* record) {
    WriteContext w;
    return WriteRecordFields(type, record, w).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadText(std::string_view text, const TypeInfo& type, void* record) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    PlainReadContext c;
    ReadRecordFields(type, record, j, c, false);
    return c.errors.empty();
}

} // namespace Engine::Records
