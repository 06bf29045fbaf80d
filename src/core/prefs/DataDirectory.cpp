// SPDX-License-Identifier: MIT
#include "core/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path HomeDirectory() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    // No home at all (a bare service account): keep the data beside the working directory rather than fail.
    return ".";
}

} // namespace

std::filesystem::path DataDirectory::Resolve(std::optional<std::filesystem::path> explicitDir) {
    if (explicitDir && !explicitDir->empty()) return *explicitDir;
    if (const char* dir = NonEmptyEnv("PERCH_DATA")) return dir;
    // Data-home variables that are relative paths are invalid and must be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "perch";
    return HomeDirectory() / ".local" / "share" / "perch";
}

} // namespace Engine
