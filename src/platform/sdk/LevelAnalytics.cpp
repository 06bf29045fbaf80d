// SPDX-License-Identifier: MIT
#include "platform/sdk/LevelAnalytics.h"

#include "core/DataDirectory.h"
#include "platform/sdk/JournalLevelAnalytics.h"

namespace Engine {

namespace {
LevelAnalyticsSink* installed = nullptr;

LevelAnalyticsSink& Default() {
    static AnalyticsJournal journal(DataDirectory::Resolve());
    static JournalLevelAnalytics sink(journal);
    return sink;
}
} // namespace

void LevelAnalytics::SetCurrent(LevelAnalyticsSink* sink) { installed = sink; }

LevelAnalyticsSink& LevelAnalytics::Current() { return installed ? *installed : Default(); }

} // namespace Engine
