// SPDX-License-Identifier: MIT
#include "platform/application/Application.h"

#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/log/Trace.h"
#include "core/scene/GameContent.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/application/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace {

// Gives game code its application services: quitting, opening links, a device identifier and typed
// reads of the game's settings. Links pass a check of scheme and characters before they reach the
// trace and the opener. Services are looked up at each call, and a missing one is tolerated. The
// settings getters share one lookup and return the caller's fallback when a value is absent or of
// another type.
constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "market"};

std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // Without a colon the scheme is empty, which matches no entry in the list.
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    // The list is in lower case, so HTTPS: must become https to match. The unsigned char keeps
    // bytes above 127 from reaching tolower as negative values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

} // namespace

void Application::Quit() {
    if (Runtime* r = Runtime::Current()) r->Quit();
}

bool Application::IsAllowedUrl(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
    // Refuses spaces, line breaks, other control characters and DEL anywhere in the link; bytes
    // above 0x7F pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Log::Errorf("open-url refused: \"{}\" is not an http, https, mailto or market link", url);
        return false;
    }
    const std::string link(url);
    if (Trace* trace = Service<Trace>()) trace->Write("application", "open-url " + link);
    if (UrlOpener* opener = Service<UrlOpener>()) opener->Open(link);
    // True means the link was accepted, even when there is no opener to receive it.
    return true;
}

int Application::ReapOpeners() {
    UrlOpener* opener = Service<UrlOpener>();
    return opener ? opener->Reap() : 0;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    // A run keeps its device's identifier in its data directory; without one there is no device to name, and each
    // answer is a fresh identifier kept nowhere.
    if (DeviceIdentity* device = Service<DeviceIdentity>()) return device->id();
    return DeviceIdentity::Make();
}

namespace {
const Json* Setting(std::string_view key) {
    const Json& settings = GameContent::Settings();
    // A leading slash makes the key a JSON pointer: /a/b reads b inside a, while a/b is looked up
    // as a single top-level name.
    if (!key.empty() && key[0] == '/') {
        try {
            const Json::json_pointer pointer{std::string(key)};
            return settings.contains(pointer) ? &settings.at(pointer) : nullptr;
        } catch (const Json::exception&) {
            // A malformed pointer counts as a missing setting.
            return nullptr;
        }
    }
    auto it = settings.find(std::string(key));
    return it == settings.end() ? nullptr : &*it;
}
} // namespace

std::string BuildSettings::GetString(std::string_view key, std::string_view fallback) {
    const Json* v = Setting(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

double BuildSettings::GetNumber(std::string_view key, double fallback) {
    const Json* v = Setting(key);
    // Integers and fractions both count, but a number written as a string gives the fallback.
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool BuildSettings::GetBool(std::string_view key, bool fallback) {
    const Json* v = Setting(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// True for a value of any type, even null, for which the getters still return their fallback.
bool BuildSettings::Has(std::string_view key) { return Setting(key) != nullptr; }

} // namespace Engine
