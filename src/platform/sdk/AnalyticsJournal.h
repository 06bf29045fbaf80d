// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/Json.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

/// Where the analytics stand-ins send their reports: one compact JSON object a line, appended to
/// analytics.jsonl in a data directory, and shown to the trace hook when one is installed. Every analytics
/// stand-in (level events, custom events) writes here, each report tagged with its "source".
class AnalyticsJournal {
public:
    /// The file name inside the data directory.
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Appends to dir/analytics.jsonl; the directory is made on the first report.
    explicit AnalyticsJournal(std::filesystem::path dir);

    /// Appends one report as one line and passes the same line to the trace hook. A file that cannot be written
    /// is reported once on the error log; the trace hook still sees every report.
    void Append(const Json& report);
    const std::filesystem::path& File() const { return file_; }

    /// Called with every report line of every journal (`perch run --trace` prints them); empty to remove.
    static void SetTraceHook(std::function<void(const std::string& line)> hook);

private:
    std::filesystem::path file_;
    bool failed_ = false;
};

} // namespace Engine
