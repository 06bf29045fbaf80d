// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/StandardLevelEventsSink.h"

namespace Engine {

/// The in-process stand-in for the standard level analytics: each report becomes one journal line,
/// {"source":"level","event":"start","level":3} (events "start", "complete", "fail").
class JournalLevelEvents : public StandardLevelEventsSink {
public:
    /// Reports go to the journal, which must outlive this sink.
    explicit JournalLevelEvents(AnalyticsJournal& journal) : journal_(journal) {}
    void LevelStart(int level) override { Report("start", level); }
    void LevelComplete(int level) override { Report("complete", level); }
    void LevelFail(int level) override { Report("fail", level); }

private:
    void Report(const char* event, int level);
    AnalyticsJournal& journal_;
};

} // namespace Engine
