// SPDX-License-Identifier: MIT
#include "platform/sdk/StandardLevelEvents.h"

#include "core/DataDirectory.h"
#include "platform/sdk/JournalLevelEvents.h"

#include <filesystem>
#include <memory>

namespace Engine {

namespace {
StandardLevelEventsSink* installed = nullptr;

/// Journals into the data directory as it is when each report is made, so a run (or a test) that points the data
/// directory elsewhere after the first report is followed there.
class DataDirectoryLevelEvents : public StandardLevelEventsSink {
public:
    void LevelStart(int level) override { Sink().LevelStart(level); }
    void LevelComplete(int level) override { Sink().LevelComplete(level); }
    void LevelFail(int level) override { Sink().LevelFail(level); }

private:
    JournalLevelEvents& Sink() {
        std::filesystem::path dir = DataDirectory::Resolve();
        if (!sink_ || dir != dir_) {
            dir_ = std::move(dir);
            sink_.reset();
            journal_ = std::make_unique<AnalyticsJournal>(dir_);
            sink_ = std::make_unique<JournalLevelEvents>(*journal_);
        }
        return *sink_;
    }

    std::filesystem::path dir_;
    std::unique_ptr<AnalyticsJournal> journal_;
    std::unique_ptr<JournalLevelEvents> sink_;
};

StandardLevelEventsSink& Default() {
    static DataDirectoryLevelEvents sink;
    return sink;
}
} // namespace

void StandardLevelEvents::SetCurrent(StandardLevelEventsSink* sink) { installed = sink; }

StandardLevelEventsSink& StandardLevelEvents::Current() { return installed ? *installed : Default(); }

} // namespace Engine
