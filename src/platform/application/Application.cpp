// SPDX-License-Identifier: MIT
#include "platform/application/Application.h"

#include "core/Log.h"
#include "core/Runtime.h"

namespace Engine {

void Application::Quit() {
    if (Runtime* r = Runtime::Current()) r->Quit();
}

bool Application::OpenURL(std::string_view url) {
    Log::Debugf("open-url {}", url);
    return true;
}

std::string SystemInfo::deviceUniqueIdentifier() { return "00000000-0000-0000-0000-000000000000"; }

std::string BuildSettings::GetString(std::string_view, std::string_view fallback) { return std::string(fallback); }
double BuildSettings::GetNumber(std::string_view, double fallback) { return fallback; }
bool BuildSettings::GetBool(std::string_view, bool fallback) { return fallback; }

} // namespace Engine
