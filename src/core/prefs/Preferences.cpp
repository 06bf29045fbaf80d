// SPDX-License-Identifier: MIT
#include "core/prefs/Preferences.h"

#include "core/prefs/PreferencesService.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {

// Forwards each static call to the store inside the current runtime's PreferencesService. The
// runtime and service are looked up again on every call, so nothing is cached here and a call
// follows whichever runtime is current. If either is missing, the process prints a message and
// aborts, so callers need no null check.
PreferencesStore& Preferences::Store() {
    // A run always has its preferences: using them without is a fault of the set-up, not of the game.
    const Runtime* runtime = Runtime::Current();
    if (!runtime) {
        std::fputs("perch: preferences were used with no runtime\n", stderr);
        std::abort();
    }
    PreferencesService* service = runtime->Service<PreferencesService>();
    if (!service) {
        std::fputs("perch: no service of type PreferencesService was provided to the runtime\n", stderr);
        std::abort();
    }
    // The store is a member of the service, so this reference must not outlive it.
    return service->store();
}

// The fallback passes through untouched; the store decides when it applies.
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) { return Store().GetInt(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void Preferences::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
void Preferences::Flush() { Store().Flush(); }

} // namespace Engine
