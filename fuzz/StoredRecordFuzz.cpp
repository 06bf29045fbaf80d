// SPDX-License-Identifier: MIT
// A stored record is whatever the preferences file holds under its key: reading it never crashes, and a record read
// writes back as compact JSON that reads as the same record.
#include "FuzzSupport.h"

#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"
#include "store/StoreCounterConditionData.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine::Runtime runtime;
    static Engine::PreferencesService& preferences = runtime.Provide(std::make_unique<Engine::PreferencesService>());
    preferences.store().SetString("Progress_1", std::string_view(reinterpret_cast<const char*>(data), size));
    const auto record = Store::StoreCounterConditionData::Read("Progress_1");
    if (!record) return 0;
    record->Write("Again");
    const auto again = Store::StoreCounterConditionData::Read("Again");
    PerchFuzz::Require(again && again->value == record->value && again->condition == record->condition);
    return 0;
}
