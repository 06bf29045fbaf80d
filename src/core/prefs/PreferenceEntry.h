// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

/// The three kinds of stored preference; the numbers are the ones kept in the store file.
enum class PreferenceType { Int = 0, Float = 1, String = 2 };

/// A stored preference value; the alternative's index is its PreferenceType.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// One stored preference, as listed by PreferencesStore::Entries().
struct PreferenceEntry {
    std::string key;
    PreferenceType type;
    PreferenceValue value;
};

/// The type a value is stored as.
inline PreferenceType TypeOf(const PreferenceValue& value) { return static_cast<PreferenceType>(value.index()); }

} // namespace Engine
