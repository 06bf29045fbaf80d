// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

/// Where the analytics simulators send their reports: one compact JSON object a line, appended to
/// analytics.jsonl in a data directory, and traced (kind "analytics") in a traced run. Every simulator
/// (standard level events, the analytics reporter, attribution) writes here, each line tagged with its "source".
/// The file is kept under a size limit: a line that would take it past the limit first moves it to
/// analytics.1.jsonl (replacing the one before), so the two files together never hold much more than twice it.
class AnalyticsJournal {
public:
    /// The file name inside the data directory.
    static constexpr const char* kFileName = "analytics.jsonl";
    /// The previous file, moved aside when the current one reached the limit.
    static constexpr const char* kRotatedName = "analytics.1.jsonl";
    /// The default size limit of the file, 4 MiB.
    static constexpr std::uintmax_t kDefaultLimit = 4u << 20;

    /// Appends to dir/analytics.jsonl; the directory is made on the first report.
    explicit AnalyticsJournal(std::filesystem::path dir, std::uintmax_t limit = kDefaultLimit);

    /// Appends one report as one line and traces the same line. A file that cannot be written is reported once on
    /// the error log; the trace still shows every report.
    void Append(const Json& report);
    const std::filesystem::path& File() const { return file_; }

private:
    void RotateIfFull(std::uintmax_t adding);

    std::filesystem::path file_;
    std::uintmax_t limit_;
    bool failed_ = false;
};

} // namespace Engine
