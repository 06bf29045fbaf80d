// SPDX-License-Identifier: MIT
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Which of the two logs a line belongs to.
enum class LogKind { Debug, Error };

/// Receives every logged line, one call per line, on the main thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogKind kind, std::string_view line) = 0;
};

/// The debug log and the error log. Lines go to the installed sink (stdout/stderr by default).
class Log {
public:
    static void Debug(std::string_view line);
    static void Error(std::string_view line);

    template <class... A>
    static void Debugf(fmt::format_string<A...> f, A&&... args) { Debug(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... args) { Error(fmt::format(f, std::forward<A>(args)...)); }

    /// Installs a sink and answers the previous one; null restores the console sink. The sink is not owned.
    static LogSink* SetSink(LogSink* sink);
    static LogSink& Sink();
};

/// Writes debug lines to stdout and error lines to stderr.
class ConsoleLogSink : public LogSink {
public:
    void Write(LogKind kind, std::string_view line) override;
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

/// Installs a capture sink for the lifetime of the scope.
class ScopedLogCapture : public CaptureLogSink {
public:
    ScopedLogCapture() : previous_(Log::SetSink(this)) {}
    ~ScopedLogCapture() override { Log::SetSink(previous_); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

private:
    LogSink* previous_;
};

} // namespace Engine
