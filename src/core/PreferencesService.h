// SPDX-License-Identifier: MIT
#pragma once

#include "core/PreferencesStore.h"
#include "core/Runtime.h"

#include <filesystem>

namespace Engine {

/// Gives the runtime its preferences store: installs it behind the Preferences facade and makes every frame's
/// writes durable at that frame's end and at quit. Add it after the other services so it flushes last.
class PreferencesService : public RuntimeService {
public:
    /// Opens the store in dataDirectory (see PreferencesStore::Open for what happens to an unreadable one).
    explicit PreferencesService(const std::filesystem::path& dataDirectory);
    ~PreferencesService() override;

    PreferencesStore& store() { return store_; }
    void OnEndOfFrame() override { store_.Flush(); }
    void OnShutdown() override { store_.Flush(); }

private:
    PreferencesStore store_;
    PreferencesStore* previous_;
};

} // namespace Engine
