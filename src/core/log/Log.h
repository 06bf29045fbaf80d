// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/RuntimeService.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Which of the two logs a line belongs to.
enum class LogKind { Debug, Error };

/// Where a run's logged lines go: a service of its runtime (`runtime.Provide(std::make_unique<CaptureLogSink>())`),
/// called once per line, on the main thread. A test that makes a runtime and gives it a sink reads its own lines
/// and no one else's.
class LogSink : public RuntimeService {
public:
    /// Every kind of sink is found as the run's LogSink.
    using ServiceKey = LogSink;
    virtual void Write(LogKind kind, std::string_view line) = 0;
};

/// The debug log and the error log. Lines go to the current runtime's LogSink; with no runtime (the command line
/// being read) or one without a sink, to the console: debug lines to stdout, error lines to stderr.
class Log {
public:
    static void Debug(std::string_view line);
    static void Error(std::string_view line);

    template <class... A>
    static void Debugf(fmt::format_string<A...> f, A&&... args) { Debug(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... args) { Error(fmt::format(f, std::forward<A>(args)...)); }

    /// Writes a line as a run without a sink does: to stdout or stderr, one line each, error lines flushed at once.
    static void Console(LogKind kind, std::string_view line);
};

/// Keeps every line in memory; tests read them back.
class CaptureLogSink : public LogSink {
public:
    struct Line {
        LogKind kind;
        std::string text;
    };
    void Write(LogKind kind, std::string_view line) override { lines.push_back({kind, std::string(line)}); }
    std::vector<std::string> Texts(LogKind kind) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
};

} // namespace Engine
