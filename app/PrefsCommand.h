// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

#include "core/registry/Json.h"

namespace Engine {
class PreferencesStore;
}

namespace Perch {

/// `perch prefs [--data DIR] [get K | set K int|float|string V | delete K | clear]`; no words: the whole store
/// as JSON with types. Answers the exit status.
int RunPrefsCommand(const CommandLine& cl);

/// The whole store as `perch prefs` shows it: {"key": {"type": "int", "value": 3}, ...}.
Engine::Json PreferencesJson(const Engine::PreferencesStore& store);

} // namespace Perch
