// SPDX-License-Identifier: MIT
#include "platform/sdk/JournalLevelAnalytics.h"

namespace Engine {

// Writes each level report to the journal as one object tagged "level", with its event name and
// level number.
void JournalLevelAnalytics::Report(const char* event, int level) {
    Json report = Json::object();
    report["source"] = "level";
    report["event"] = event;
    report["level"] = level;
    journal_.Append(report);
}

} // namespace Engine
