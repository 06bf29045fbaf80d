// SPDX-License-Identifier: MIT
#include "core/log/Log.h"

#include "core/frame/Runtime.h"

#include <cstdio>

namespace Engine {

namespace {
// Routes each debug or error line to the sink that Service finds for the current runtime, and
// otherwise to the console. Debug and Error both pass through this helper, so the choice is made
// anew for every line they log.
void Write(LogKind kind, std::string_view line) {
    if (LogSink* sink = Service<LogSink>()) sink->Write(kind, line);
    else Log::Console(kind, line);
}
} // namespace

void Log::Debug(std::string_view line) { Write(LogKind::Debug, line); }
void Log::Error(std::string_view line) { Write(LogKind::Error, line); }

void Log::Console(LogKind kind, std::string_view line) {
    std::FILE* out = kind == LogKind::Debug ? stdout : stderr;
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    if (kind == LogKind::Error) std::fflush(out);
}

std::vector<std::string> CaptureLogSink::Texts(LogKind kind) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.kind == kind) out.push_back(l.text);
    return out;
}

bool CaptureLogSink::Contains(std::string_view text) const {
    for (const auto& l : lines)
        if (l.text == text) return true;
    return false;
}

} // namespace Engine
