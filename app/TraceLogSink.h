// SPDX-License-Identifier: MIT
#pragma once

#include "core/log/Log.h"

#include <string_view>

namespace Perch {

/// The log of a `perch run` run, its runtime's LogSink: debug lines to stdout, error lines to stderr, one line each
/// as logged; with tracing on, each line is prefixed with the frame number and its kind ("[12 debug] Game Started!").
class TraceLogSink : public Engine::LogSink {
public:
    explicit TraceLogSink(bool trace) : trace_(trace) {}
    void Write(Engine::LogKind kind, std::string_view line) override;
    /// A traced line of another kind ("analytics", "scene"); shown only with tracing on.
    void Trace(std::string_view kind, std::string_view line);
    bool tracing() const { return trace_; }

private:
    void Emit(bool error, std::string_view kind, std::string_view line);
    bool trace_;
};

} // namespace Perch
