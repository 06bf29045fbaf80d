// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

/// The program a window session opens links with (the desktop's "xdg-open", found on PATH), given the link as its
/// one argument, never through a shell. A service of the runtime: a headless run has none and starts no process.
/// The openers it started are collected as they exit; one still running when the run ends is left to finish.
class UrlOpener : public RuntimeService {
public:
    /// An empty program opens nothing.
    explicit UrlOpener(std::string program) : program_(std::move(program)) {}
    ~UrlOpener() override { Reap(); }

    /// Starts the program on the link; a program that cannot start is logged.
    void Open(const std::string& link);
    /// Collects openers that have exited; answers how many are still running.
    int Reap();

private:
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace Engine
