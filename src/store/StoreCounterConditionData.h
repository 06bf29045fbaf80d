// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilderFwd.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Store {

/// A stored counter: {"value":2,"condition":3} in a string preference. For a level's worm progress, value is the
/// worms collected and condition the worms the level holds.
struct StoreCounterConditionData {
    int32_t value = 0;
    int32_t condition = 0;

    StoreCounterConditionData() = default;
    StoreCounterConditionData(int32_t v, int32_t c) : value(v), condition(c) {}

    /// The record stored under key; none when the key is absent or does not hold a JSON object (a record that
    /// cannot be read is as good as none). Missing fields read 0, unknown ones are ignored.
    static std::optional<StoreCounterConditionData> Read(std::string_view key);
    /// Stores the record's JSON form under key as a string.
    void Write(std::string_view key) const;

    static void Describe(Engine::TypeBuilder<StoreCounterConditionData>& t);
};

} // namespace Store
