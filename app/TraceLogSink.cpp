// SPDX-License-Identifier: MIT
#include "TraceLogSink.h"

#include "core/time/Time.h"

#include <fmt/format.h>

#include <cstdio>

namespace Perch {

void TraceLogSink::Write(Engine::LogKind kind, std::string_view line) {
    // Any kind other than Error is labelled "debug" and goes to stdout. Unlike Trace, Write prints
    // its line with tracing off too.
    const bool error = kind == Engine::LogKind::Error;
    Emit(error, error ? "error" : "debug", line);
}

void TraceLogSink::Trace(std::string_view kind, std::string_view line) {
    // Untraced lines are dropped here, so Emit's unprefixed form only ever serves Write.
    if (trace_) Emit(false, kind, line);
}

void TraceLogSink::Emit(bool error, std::string_view kind, std::string_view line) {
    std::FILE* out = error ? stderr : stdout;
    if (trace_) fmt::print(out, "[{} {}] {}\n", Engine::Time::frameCount(), kind, line);
    else fmt::print(out, "{}\n", line);
    if (error) std::fflush(out);
}

} // namespace Perch
