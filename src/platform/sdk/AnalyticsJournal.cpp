// SPDX-License-Identifier: MIT
#include "platform/sdk/AnalyticsJournal.h"

#include "core/Log.h"

#include <fstream>
#include <system_error>

namespace Engine {

namespace {
std::function<void(const std::string&)>& TraceHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
} // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path dir) : file_(std::move(dir) / kFileName) {}

void AnalyticsJournal::SetTraceHook(std::function<void(const std::string&)> hook) { TraceHook() = std::move(hook); }

void AnalyticsJournal::Append(const Json& report) {
    const std::string line = report.dump();
    if (!failed_) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::app);
        out << line << '\n';
        out.flush();
        if (!out) {
            failed_ = true;
            Log::Errorf("Analytics: cannot write {}", file_.string());
        }
    }
    if (TraceHook()) TraceHook()(line);
}

} // namespace Engine
