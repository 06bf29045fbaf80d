// SPDX-License-Identifier: MIT
#include "platform/application/Application.h"

#include "core/prefs/DataDirectory.h"
#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/scene/GameContent.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

extern char** environ;

namespace Engine {

namespace {

std::string opener;
std::function<void(const std::string&)> traceHook;
std::vector<pid_t> openers;

constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "market"};

std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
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
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Log::Errorf("open-url refused: \"{}\" is not an http, https, mailto or market link", url);
        return false;
    }
    const std::string link(url);
    if (traceHook) traceHook("open-url " + link);
    ReapOpeners();
    if (opener.empty()) return true;
    // The link is one argument of the opener, never a command line: nothing in it is interpreted.
    std::string program = opener;
    std::array<char*, 3> argv{program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (status != 0) {
        Log::Errorf("open-url: cannot start {}: {}", program, std::strerror(status));
        return true;
    }
    openers.push_back(pid);
    return true;
}

void Application::SetUrlOpener(std::string program) { opener = std::move(program); }

void Application::SetTraceHook(std::function<void(const std::string&)> hook) { traceHook = std::move(hook); }

int Application::ReapOpeners() {
    std::erase_if(openers, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
    return int(openers.size());
}

namespace {
std::string deviceId;
std::filesystem::path deviceIdDir;

std::string NewIdentifier() {
    std::random_device device;
    std::array<uint32_t, 4> words{device(), device(), device(), device()};
    // A version 4 (random) UUID.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFFF,
                       words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

bool LooksLikeIdentifier(const std::string& s) {
    return s.size() == 36 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) || c == '-'; });
}
} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    const std::filesystem::path dir = DataDirectory::Resolve();
    if (!deviceId.empty() && dir == deviceIdDir) return deviceId;
    deviceIdDir = dir;
    const std::filesystem::path file = dir / "device-id";
    std::string stored;
    if (std::ifstream in(file); in >> stored && LooksLikeIdentifier(stored)) return deviceId = stored;
    deviceId = NewIdentifier();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path temp = dir / "device-id.new";
    std::ofstream out(temp);
    out << deviceId << '\n';
    out.close();
    // Written aside and renamed, so a crash never leaves half an identifier.
    if (!out || (std::filesystem::rename(temp, file, ec), ec))
        Log::Errorf("perch: cannot keep the device identifier in {}; it lasts this run only", file.string());
    return deviceId;
}

void SystemInfo::ResetForTesting() {
    deviceId.clear();
    deviceIdDir.clear();
}

namespace {
const Json* Setting(std::string_view key) {
    const Json& settings = GameContent::Settings();
    if (!key.empty() && key[0] == '/') {
        try {
            const Json::json_pointer pointer{std::string(key)};
            return settings.contains(pointer) ? &settings.at(pointer) : nullptr;
        } catch (const Json::exception&) {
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
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool BuildSettings::GetBool(std::string_view key, bool fallback) {
    const Json* v = Setting(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

bool BuildSettings::Has(std::string_view key) { return Setting(key) != nullptr; }

} // namespace Engine
