// SPDX-License-Identifier: MIT

#include "core/log/Trace.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/JournalLevelEvents.h"
#include "platform/sdk/StandardLevelEvents.h"

#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Perch::Testing::FileLines;

// Sends level reports through the static StandardLevelEvents calls and checks where they end up.
// With a JournalLevelEvents provided to the live Runtime, a call adds one JSON line to the journal
// file, and the same text reaches the Trace callback. With none provided, no journal file appears
// in the data directory. Both tests keep the Runtime in an inner block, so it is gone before the
// directory is removed.
TEST(StandardLevelEventsTest, EachReportIsOneJournalLineAndReachesTheTraceHook) {
    const auto dir = std::filesystem::temp_directory_path() / ("perch-analytics-" + std::to_string(std::random_device{}()));
    // Declared outside the block because the Trace callback holds a reference to it for as long as
    // the Runtime lives.
    std::vector<std::string> traced;
    {
        Runtime runtime;
        runtime.Provide(std::make_unique<Trace>([&traced](std::string_view, std::string_view line) { traced.emplace_back(line); }));
        AnalyticsJournal journal(dir / "new");
        runtime.Provide(std::make_unique<JournalLevelEvents>(journal));
        StandardLevelEvents::LevelStart(2);
        StandardLevelEvents::LevelFail(2);
        StandardLevelEvents::LevelComplete(2);
        const std::vector<std::string> expected = {"{\"source\":\"level\",\"event\":\"start\",\"level\":2}",
                                                   "{\"source\":\"level\",\"event\":\"fail\",\"level\":2}",
                                                   "{\"source\":\"level\",\"event\":\"complete\",\"level\":2}"};
        EXPECT_EQ(FileLines(journal.File()), expected);
        EXPECT_EQ(traced, expected);
        EXPECT_EQ(journal.File().filename(), "analytics.jsonl");

        // A second journal on the same file appends.
        AnalyticsJournal again(dir / "new");
        // Called on the object itself, not through the provided sink. The three earlier lines plus
        // this one make 4; a journal that truncated the file on opening would leave 1.
        JournalLevelEvents(again).LevelStart(3);
        EXPECT_EQ(FileLines(journal.File()).size(), 4u);
    }
    std::filesystem::remove_all(dir);
}

// Without an installed sink reports are dropped: only the perch command knows where the player's journal lives.
TEST(StandardLevelEventsTest, WithoutASinkReportsReachNoDataDirectory) {
    const auto dir = std::filesystem::temp_directory_path() / ("perch-analytics-" + std::to_string(std::random_device{}()));
    {
        Runtime runtime;
        runtime.Provide(std::make_unique<DeviceIdentity>(dir));
        StandardLevelEvents::LevelStart(1);
        StandardLevelEvents::LevelFail(1);
    }
    // Holds whether or not the directory was ever created, and remove_all accepts a missing path
    // too.
    EXPECT_FALSE(std::filesystem::exists(dir / AnalyticsJournal::kFileName));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace Engine
