// SPDX-License-Identifier: MIT
#pragma once

#include "core/Preferences.h"
#include "core/registry/Records.h"

#include <optional>
#include <string>

namespace Store {

/// A stored counter record: {"value":2,"condition":3}.
struct StoreCounterConditionData {
    StoreCounterConditionData() = default;
    StoreCounterConditionData(int v, int c) : value(v), condition(c) {}
    int value = 0;
    int condition = 0;
    /// None when the store lacks key or its text is not a record.
    static std::optional<StoreCounterConditionData> Read(const std::string& key) {
        if (!Engine::Preferences::HasKey(key)) return std::nullopt;
        StoreCounterConditionData d;
        if (!Engine::Records::FromJson(Engine::Preferences::GetString(key), d)) return std::nullopt;
        return d;
    }
    void Write(const std::string& key) const { Engine::Preferences::SetString(key, Engine::Records::ToJson(*this)); }
    static void Describe(Engine::TypeBuilder<StoreCounterConditionData>& t) {
        t.Field("value", &StoreCounterConditionData::value);
        t.Field("condition", &StoreCounterConditionData::condition);
    }
};

} // namespace Store
