// SPDX-License-Identifier: MIT
#include "core/Preferences.h"

#include "core/PreferencesStore.h"

namespace Engine {

namespace {

// Forwards static preference calls to the installed store, or to a built-in fallback when none is
// installed. The store is looked up on each call, so a change of store takes effect from the next
// one. The pointer is not owned: its store must stay alive until another store or null replaces
// it.
PreferencesStore* installed = nullptr;

PreferencesStore& InMemory() {
    // Created on first use and kept until exit. Values written here are not carried over to a
    // store installed later.
    static PreferencesStore store;
    return store;
}

} // namespace

void Preferences::SetCurrent(PreferencesStore* store) { installed = store; }

PreferencesStore* Preferences::Current() { return installed ? installed : &InMemory(); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    return Current()->GetInt(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) { return Current()->GetFloat(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Current()->GetString(key, fallback);
}
void Preferences::SetInt(std::string_view key, std::int32_t value) { Current()->SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Current()->SetString(key, value); }
bool Preferences::HasKey(std::string_view key) { return Current()->HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void Preferences::DeleteAll() { Current()->DeleteAll(); }
void Preferences::Flush() { Current()->Flush(); }

} // namespace Engine
