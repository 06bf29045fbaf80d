// SPDX-License-Identifier: MIT
#pragma once

#include <fmt/format.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Perch::Testing {

/// What one perch run left: exit status, the debug log (stdout, one entry a line) and the error log.
struct RunResult {
    int status = -1;
    std::vector<std::string> log;
    std::string errors;

    /// Lines whose text after the "[frame kind] " trace prefix is exactly text.
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            const size_t close = l.find("] ");
            return close != std::string::npos && l.compare(close + 2, std::string::npos, text) == 0;
        }));
    }
};

/// The game the project ships, which the whole-game tests play.
inline const std::filesystem::path kShippedGame = std::filesystem::path(PERCH_SOURCE_DIR) / "game";

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

/// Runs a shell command; answers its exit status (-1 when it could not start) and appends its stdout to out.
inline int Capture(const std::string& command, std::string& out) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    return pclose(pipe);
}

/// Runs the perch command with arguments (already quoted where needed), its error log going to errorFile.
/// With a time limit in seconds (0: none), a run that overstays it ends with status 124; with an address space
/// limit in kilobytes (0: none), a run that needs more fails to allocate.
inline RunResult RunPerch(const std::string& arguments, const std::filesystem::path& errorFile, int seconds = 0,
                          long addressSpaceKb = 0) {
    RunResult run;
    std::string text;
    const std::string memory = addressSpaceKb > 0 ? fmt::format("ulimit -v {} && ", addressSpaceKb) : "";
    const std::string limit = seconds > 0 ? fmt::format("timeout -k 5 {} ", seconds) : "";
    run.status = Capture(fmt::format("{}{}{} {} 2>{}", memory, limit, Quote(PERCH_COMMAND), arguments, Quote(errorFile)), text);
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) run.log.push_back(l);
    std::stringstream errors;
    errors << std::ifstream(errorFile).rdbuf();
    run.errors = errors.str();
    return run;
}

/// Starts a shell command, waits (up to four seconds) until started() says it is under way, sends it signal and
/// waits up to half a minute for it to end. Answers its wait status, or nothing when the signal did not stop it
/// (it is then killed).
inline std::optional<int> StopBySignal(const std::string& command, int signal, const std::function<bool()>& started) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int waited = 0; waited < 200 && !started(); ++waited) usleep(20000);
    kill(pid, signal);
    int status = 0;
    for (int waited = 0; waited < 600 && waitpid(pid, &status, WNOHANG) == 0; ++waited) usleep(50000);
    if (waitpid(pid, &status, WNOHANG) != 0) return status;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

} // namespace Perch::Testing
