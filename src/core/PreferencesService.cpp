// SPDX-License-Identifier: MIT
#include "core/PreferencesService.h"

#include "core/Preferences.h"

namespace Engine {

// Opens a store and makes it current; destruction flushes it, then restores the previous store
// only if its own is still current.
PreferencesService::PreferencesService(const std::filesystem::path& dataDirectory) : previous_(Preferences::Current()) {
    store_.Open(dataDirectory);
    Preferences::SetCurrent(&store_);
}

PreferencesService::~PreferencesService() {
    store_.Flush();
    if (Preferences::Current() == &store_) Preferences::SetCurrent(previous_);
}

} // namespace Engine
