// SPDX-License-Identifier: MIT
#include "platform/sdk/AnalyticsJournal.h"

#include "core/log/Log.h"
#include "core/log/Trace.h"
#include "core/registry/Json.h"
#include "core/registry/JsonText.h"
#include "core/scene/ContentFile.h"

#include <system_error>

namespace Engine {

// Writes each report as one line of JSON to a file and to the trace. Append makes the directory,
// lets RotateIfFull move a full file aside and only then writes, so a line is never split between
// the two files. The first failed write sets failed_, which ends file writes for this object while
// tracing goes on.
AnalyticsJournal::AnalyticsJournal(std::filesystem::path dir, std::uintmax_t limit)
    : file_(std::move(dir) / kFileName), limit_(limit) {}

void AnalyticsJournal::RotateIfFull(std::uintmax_t adding) {
    std::error_code ec;
    // With a limit of 100, a file of 90 bytes still takes 10 more but is moved aside before 11. A
    // missing file sets ec and stays out of the rotation.
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // Other journals may append to the same file, so its size is read, never counted here.
    if (ec || size == 0 || size + adding <= limit_) return;
    std::filesystem::rename(file_, file_.parent_path() / kRotatedName, ec);
    if (ec) Log::Errorf("Analytics: cannot move {} aside: {}", file_.string(), ec.message());
}

void AnalyticsJournal::Append(const Json& report) {
    const std::string line = JsonText(report);
    if (!failed_) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        // The extra 1 counts the newline written after the line.
        RotateIfFull(line.size() + 1);
        std::vector<ContentProblem> problems;
        if (!ContentFile::WriteIn(file_.parent_path(), kFileName, line + '\n', ContentFile::WriteMode::Append, problems,
                                  "the data directory")) {
            failed_ = true;
            Log::Errorf("Analytics: cannot write {}: {}", file_.string(), problems.front().message);
        }
    }
    if (Trace* trace = Service<Trace>()) trace->Write("analytics", line);
}

} // namespace Engine
