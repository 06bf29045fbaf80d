// SPDX-License-Identifier: MIT
#include "store/StoreCounterConditionData.h"

#include "core/prefs/Preferences.h"
#include "core/registry/Records.h"

namespace Store {

// Keeps a counter record as JSON text in a single string preference. Read gives none both for a
// missing key and for text that fails to parse, so callers need only one check before using the
// record.
std::optional<StoreCounterConditionData> StoreCounterConditionData::Read(std::string_view key) {
    if (!Engine::Preferences::HasKey(key)) return std::nullopt;
    StoreCounterConditionData record;
    // On failure the local record is dropped, so a partly filled one never reaches the caller.
    if (!Engine::Records::FromJson(Engine::Preferences::GetString(key), record)) return std::nullopt;
    return record;
}

void StoreCounterConditionData::Write(std::string_view key) const {
    Engine::Preferences::SetString(key, Engine::Records::ToJson(*this));
}

void StoreCounterConditionData::Describe(Engine::TypeBuilder<StoreCounterConditionData>& t) {
    t.Field("value", &StoreCounterConditionData::value).Doc("The stored count");
    t.Field("condition", &StoreCounterConditionData::condition).Doc("The number the counter is compared with");
}

} // namespace Store
