// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The application around the game: quitting, outbound links. Pause and resume reach components through their
/// OnApplicationPause hook (window focus and minimising, the input script's pause and resume).
class Application {
public:
    /// Ends the run after the current frame.
    static void Quit();
    /// Opens a link with the run's UrlOpener (a window session's; never through a shell, only http, https, mailto
    /// and market links); headless runs have none and start no process. Every open is a trace line "open-url <url>". Answers
    /// whether the link was accepted.
    static bool OpenURL(std::string_view url);

    /// Whether url is a link OpenURL accepts: an allowed scheme and no control characters or spaces.
    static bool IsAllowedUrl(std::string_view url);
    /// Collects the run's openers that have exited; answers how many are still running.
    static int ReapOpeners();
};

/// Facts about the device.
class SystemInfo {
public:
    /// The run's DeviceIdentity: a random identifier made once and kept in the data directory (file "device-id");
    /// nothing is read from the machine. The same for the whole run, even if the file cannot be written.
    static std::string deviceUniqueIdentifier();
};

/// The build settings of game/build.json's "settings" object, read by key: the package identifier, ad
/// identifiers, the attribution developer key. Keys are never written in code. A key starting with "/" is a JSON
/// pointer into the object ("/ads/interstitial").
class BuildSettings {
public:
    /// The setting's text, or fallback when it is missing or not a string.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static double GetNumber(std::string_view key, double fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static bool Has(std::string_view key);
};

} // namespace Engine
