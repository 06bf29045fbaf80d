// SPDX-License-Identifier: MIT
#include "platform/sdk/StandardLevelEvents.h"

#include "core/DataDirectory.h"
#include "platform/sdk/JournalLevelEvents.h"

namespace Engine {

namespace {
StandardLevelEventsSink* installed = nullptr;

StandardLevelEventsSink& Default() {
    static AnalyticsJournal journal(DataDirectory::Resolve());
    static JournalLevelEvents sink(journal);
    return sink;
}
} // namespace

void StandardLevelEvents::SetCurrent(StandardLevelEventsSink* sink) { installed = sink; }

StandardLevelEventsSink& StandardLevelEvents::Current() { return installed ? *installed : Default(); }

} // namespace Engine
