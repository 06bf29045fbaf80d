// SPDX-License-Identifier: MIT
#pragma once

#include "core/prefs/PreferencesStore.h"
#include "core/frame/Runtime.h"

namespace Engine {

/// The runtime's preferences store, which the Preferences facade finds in its slot: makes every frame's writes
/// durable at that frame's end and at quit. In memory until the application attaches a backend to store(). Provide
/// it after the other services so that it flushes last.
class PreferencesService : public RuntimeService {
public:
    PreferencesStore& store() { return store_; }
    // A frame never waits on another process's write lock: what it could not save waits for a later frame.
    void OnEndOfFrame() override { store_.Flush(false); }
    void OnShutdown() override { store_.Flush(); }

private:
    PreferencesStore store_;
};

} // namespace Engine
