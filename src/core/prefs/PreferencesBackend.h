// SPDX-License-Identifier: MIT
#pragma once

#include "core/prefs/PreferenceEntry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Where a PreferencesStore keeps its values between runs. Core knows none: the platform's storage provides one.
class PreferencesBackend {
public:
    /// The changes since the last successful save: each key with its new value, or with nothing when deleted.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    virtual ~PreferencesBackend() = default;
    /// Makes the changes durable in one step, all or nothing; `clearFirst` removes every stored key before them.
    virtual bool Save(bool clearFirst, const Changes& changes) = 0;
    /// Whether the next saves wait a moment for another process's write lock (at quit, in the prefs command) or
    /// fail at once while it is held, to be tried again at the next frame's end (frames never wait on the store).
    virtual void SetWaitForLock(bool /*wait*/) {}
    /// Why the last Save failed, one line for the error log.
    virtual std::string LastError() const = 0;
    /// Where the values are kept, for the error log.
    virtual std::string Location() const = 0;
};

} // namespace Engine
