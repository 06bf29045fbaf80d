// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PreferencesStore;

/// What game code calls to read and write preferences: forwards to the store of the current runtime's
/// PreferencesService. A runtime without one is a fault of the application's set-up and ends the process with a
/// message. Main thread only.
class Preferences {
public:
    /// The store calls go to.
    static PreferencesStore& Store();

    /// The int under `key`, or `fallback` when absent or of another type.
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    /// The float under `key`, or `fallback` when absent or of another type.
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// The string under `key`, or `fallback` when absent or of another type.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Stores an int, replacing any value of any type; durable at the end of the frame.
    static void SetInt(std::string_view key, std::int32_t value);
    /// Stores a float, replacing any value of any type; durable at the end of the frame.
    static void SetFloat(std::string_view key, float value);
    /// Stores a string, replacing any value of any type; durable at the end of the frame.
    static void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of any type.
    static bool HasKey(std::string_view key);
    /// Removes `key`.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// Makes the writes so far durable; the runtime also does this at the end of every frame and at quit.
    static void Flush();
};

} // namespace Engine
