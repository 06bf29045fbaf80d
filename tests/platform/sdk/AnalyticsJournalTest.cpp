// SPDX-License-Identifier: MIT
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"

#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Perch::Testing::FileLines;

class AnalyticsJournalTest : public ::testing::Test {
protected:
    AnalyticsJournalTest() : dir(fs::temp_directory_path() / ("perch-journal-" + std::to_string(std::random_device{}()))) {}
    ~AnalyticsJournalTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AnalyticsJournalTest, TheFileMovesAsideBeforeItPassesItsLimit) {
    constexpr std::uintmax_t kLimit = 400;
    AnalyticsJournal journal(dir, kLimit);
    // A second journal on the same file (the level events and the reporter share one) rotates it too.
    AnalyticsJournal other(dir, kLimit);
    for (int i = 0; i < 100; ++i) (i % 2 ? other : journal).Append(Json{{"n", i}, {"pad", std::string(20, 'x')}});
    const auto current = FileLines(dir / AnalyticsJournal::kFileName);
    const auto rotated = FileLines(dir / AnalyticsJournal::kRotatedName);
    EXPECT_LE(fs::file_size(dir / AnalyticsJournal::kFileName), kLimit);
    EXPECT_LE(fs::file_size(dir / AnalyticsJournal::kRotatedName), kLimit);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    // Nothing between the two files is lost or repeated: they hold the newest lines, in order.
    std::vector<std::string> both = rotated;
    both.insert(both.end(), current.begin(), current.end());
    for (size_t i = 0; i < both.size(); ++i)
        EXPECT_EQ(Json::parse(both[i])["n"], 100 - static_cast<int>(both.size()) + static_cast<int>(i));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(AnalyticsJournalTest, ReportsWaitForAFlushAndCarryItsCount) {
    auto journal = std::make_shared<AnalyticsJournal>(dir);
    AnalyticsReporter reporter(journal);
    reporter.Report("a", {{"level", 1}});
    reporter.Report("b", {{"result", std::string("win")}, {"level", 2}});
    EXPECT_FALSE(fs::exists(journal->File()));
    reporter.Flush();
    reporter.Report("c", {});
    // What is still buffered when the run ends is sent then.
    reporter.OnShutdown();
    const std::vector<std::string> expected = {
        R"({"source":"analytics","event":"a","params":{"level":1},"flush":1})",
        R"({"source":"analytics","event":"b","params":{"result":"win","level":2},"flush":1})",
        R"({"source":"analytics","event":"c","params":{},"flush":2})"};
    EXPECT_EQ(FileLines(journal->File()), expected);
}

} // namespace
} // namespace Engine
