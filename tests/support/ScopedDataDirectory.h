// SPDX-License-Identifier: MIT
#pragma once

#include "platform/application/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Testing {

/// Points PERCH_DATA at dir for the scope, so what looks the data directory up (the device identifier) stays in
/// the test's own folder; the previous value comes back afterwards.
class ScopedDataDirectory {
public:
    explicit ScopedDataDirectory(const std::filesystem::path& dir) {
        if (const char* p = std::getenv("PERCH_DATA")) previous_ = p;
        setenv("PERCH_DATA", dir.c_str(), 1);
        SystemInfo::ResetForTesting();
    }
    ~ScopedDataDirectory() {
        if (previous_) setenv("PERCH_DATA", previous_->c_str(), 1);
        else unsetenv("PERCH_DATA");
        SystemInfo::ResetForTesting();
    }
    ScopedDataDirectory(const ScopedDataDirectory&) = delete;
    ScopedDataDirectory& operator=(const ScopedDataDirectory&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace Engine::Testing
