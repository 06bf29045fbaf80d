// SPDX-License-Identifier: MIT
#include "core/registry/Json.h"
#include "core/scene/ContentFile.h"
#include "core/scene/ContentLibrary.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Checks which files content code may read and write, against a real directory tree that each test
// builds anew. The fixture puts a game folder next to a folder named "outside" under one temporary
// base, so a link or a ".." path has a real place to escape to. Reads go through ContentLibrary
// and ContentFile, writes through ContentFile, and each refusal is judged by the problem it adds
// to the caller's list. The nesting test at the end parses text in memory and needs no folder.
class ContentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer. Afterwards
        // pattern holds the name of the folder that was made.
        std::string pattern = (fs::temp_directory_path() / "perch-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        game_ = base_ / "game";
        fs::create_directories(game_ / "data");
        fs::create_directories(base_ / "outside");
        std::ofstream(game_ / "data/levels.json") << R"({"type": "Nothing"})";
        std::ofstream(base_ / "outside/levels.json") << R"({"type": "Nothing"})";
        fs::create_symlink(game_ / "data/levels.json", game_ / "data/alias.json");
        fs::create_symlink(base_ / "outside/levels.json", game_ / "data/escape.json");
        fs::create_symlink("/dev/zero", game_ / "data/zero.json");
        // The target is relative to the link's own folder, so the link names itself and resolving
        // it ends in the system's error for too many links.
        fs::create_symlink("loop.json", game_ / "data/loop.json");
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here. Code
        // that opened it before looking at its type could hang the test instead of failing it.
        ASSERT_EQ(mkfifo((game_ / "data/fifo.json").c_str(), 0600), 0);
        std::ofstream(game_ / "data/huge.json").close();
        // One byte over the limit: 16 MiB is 16777216, so the file is 16777217 bytes, the number
        // the expected message names. Resizing sets the length without the test having to write
        // the content.
        fs::resize_file(game_ / "data/huge.json", ContentFile::kMaxJsonBytes + 1);
    }
    // remove_all deletes symbolic links themselves and does not follow them, so /dev/zero is left
    // alone.
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_, game_;
};

TEST_F(ContentFileTest, ReadsOnlyRegularFilesInsideTheGameFolder) {
    struct Case {
        std::string path;
        std::string problem; // empty: read
    };
    // The message for a missing file names the full path that was tried, so the expected text is
    // built from the absolute, normalized game folder.
    const std::string missing = (std::filesystem::absolute(game_).lexically_normal() / "data/missing.json").string();
    // "data/../data/levels.json" is refused although it would end at a file inside the folder:
    // ".." in a path is enough. The two links to targets outside get a message of their own, which
    // tells a bad path from a bad link.
    const Case cases[] = {
        {"data/levels.json", ""},
        {"data/alias.json", ""}, // a link that stays inside
        {"data/../data/levels.json", "leads out of the game folder: paths stay inside it"},
        {"../outside/levels.json", "leads out of the game folder: paths stay inside it"},
        {(base_ / "outside/levels.json").string(), "is an absolute path: paths are relative to the game folder"},
        {"/etc/shadow", "is an absolute path: paths are relative to the game folder"},
        {"data/escape.json", "leads out of the game folder through a symbolic link"},
        {"data/zero.json", "leads out of the game folder through a symbolic link"},
        {"data/loop.json", "cannot be resolved: Too many levels of symbolic links"},
        {"data/fifo.json", "is not a regular file"},
        {"data", "is not a regular file"},
        {"data/missing.json", "no file \"data/missing.json\" (looked for " + missing + ")"},
        {"data/huge.json", "is 16777217 bytes, more than the 16 MiB such a file may have"},
    };
    ContentLibrary library(game_);
    for (const Case& c : cases) {
        std::vector<ContentProblem> problems;
        const std::optional<Json> j = library.ReadJson(c.path, problems);
        if (c.problem.empty()) {
            // A read counts as good only if it gives a value and adds no problem. Either one alone
            // would fail the case.
            EXPECT_TRUE(j && problems.empty()) << c.path;
            continue;
        }
        // The list is new for each case, so the count belongs to this path alone. The assertion
        // also guards the indexing below.
        ASSERT_EQ(problems.size(), 1u) << c.path;
        EXPECT_EQ(problems[0].file, c.path);
        EXPECT_EQ(problems[0].message, c.problem) << c.path;
    }
}

// Writes follow the rule reads follow: inside the folder once links are resolved, regular files only, never a wait
// on a FIFO; a replaced file is written beside and renamed, an appended one grows.
TEST_F(ContentFileTest, WritesOnlyRegularFilesInsideTheirFolder) {
    struct Case {
        std::string path;
        std::string error; // empty: written
    };
    // The errors here are fragments, looked for within the problem lines, since some messages go
    // on with details. "missing/new.json" shows that a write does not create the folder it lacks.
    const Case cases[] = {
        {"data/new.json", ""},
        {"data/levels.json", ""},
        {"data/alias.json", ""},
        {"data/escape.json", "leads out of the game folder through a symbolic link"},
        {"data/zero.json", "leads out of the game folder through a symbolic link"},
        {"data/fifo.json", "is not a regular file"},
        {"data/loop.json", "cannot be resolved"},
        {"../outside/new.json", "leads out of the game folder"},
        {"missing/new.json", "cannot be written"},
    };
    for (const Case& c : cases) {
        // The order matters for the check after the loop: Replace leaves "{}" and Append then adds
        // a second "{}", so an accepted file ends as "{}{}". A refused path has to be refused in
        // both modes.
        for (const auto mode : {ContentFile::WriteMode::Replace, ContentFile::WriteMode::Append}) {
            std::vector<ContentProblem> problems;
            const bool written = ContentFile::WriteIn(game_, c.path, "{}", mode, problems);
            EXPECT_EQ(written, c.error.empty()) << c.path << ": " << ProblemLines(problems);
            if (!c.error.empty()) {
                EXPECT_NE(ProblemLines(problems).find(c.error), std::string::npos) << c.path << ": " << ProblemLines(problems);
            }
        }
    }
    // Replaced, then appended to; the outside file the escaping link names is as it was.
    std::vector<ContentProblem> ignored;
    EXPECT_EQ(ContentFile::ReadIn(game_, "data/levels.json", 64, ignored), "{}{}");
    // Read with base_ as the folder, since seen from game_ this file lies outside and would be
    // refused.
    EXPECT_EQ(ContentFile::ReadIn(base_, "outside/levels.json", 64, ignored), R"({"type": "Nothing"})");
    // The file written beside the target is gone once it has been renamed over it.
    EXPECT_FALSE(fs::exists(game_ / "data/levels.json.new"));

    std::vector<ContentProblem> problems;
    // CheckWritable takes one whole path, not a folder and a path within it. A check that passes
    // must not leave its trial file behind.
    EXPECT_TRUE(ContentFile::CheckWritable(game_ / "data/session.input", problems)) << ProblemLines(problems);
    EXPECT_FALSE(fs::exists(game_ / "data/session.input.new"));
    // The list is still empty if the check above passed, so the single problem counted next is
    // this one. The last check adds to the same list, which is why its message is searched for in
    // all lines.
    EXPECT_FALSE(ContentFile::CheckWritable(game_ / "data/fifo.json", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.back().message, "is not a regular file");
    EXPECT_EQ(problems.back().file, (game_ / "data/fifo.json").string()) << "a refusal names the file as it was named";
    EXPECT_FALSE(ContentFile::CheckWritable(base_ / "missing/session.input", problems));
    EXPECT_NE(ProblemLines(problems).find("does not exist"), std::string::npos) << ProblemLines(problems);
}

TEST_F(ContentFileTest, AnAbsoluteTemplateIsNeverOpened) {
    // The content is not JSON on purpose. A parse error quotes the last text it read, so if the
    // file were opened, part of this token could turn up in the problem.
    std::ofstream(base_ / "outside/secret.json") << "top-secret-token";
    ContentLibrary library(game_);
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(library.LoadTemplate((base_ / "outside/secret.json").string(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString().find("top-secret"), std::string::npos) << problems[0].ToString();
}

TEST(ContentNestingTest, BracketsInsideStringsDoNotCountAsNesting) {
    std::vector<ContentProblem> problems;
    // The string value holds 1000 unbalanced brackets with an escaped quote between the two
    // halves. A scan that took \" for the end of the string would count the 500 "{" after it and
    // pass the limit of 128.
    const std::string text = fmt::format(R"({{"name": "{}\"{}"}})", std::string(500, '['), std::string(500, '{'));
    EXPECT_TRUE(ContentLibrary::ParseJson(text, "a.json", problems));
    EXPECT_TRUE(problems.empty());
    // 129 levels is the smallest depth over the limit. The brackets balance, so depth is the only
    // thing wrong with the text.
    EXPECT_FALSE(ContentLibrary::ParseJson(std::string(129, '[') + std::string(129, ']'), "b.json", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "nested deeper than 128 levels");
}

} // namespace
} // namespace Engine
