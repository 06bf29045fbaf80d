// SPDX-License-Identifier: MIT
#include "core/frame/Runtime.h"
#include "core/log/Log.h"
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Exercises a PreferencesStore kept in an SQLite file by PreferencesFile::Open: values and deletes
// across reopening, killed processes, damaged files, read-only media and unusable locations. Many
// tests write inside an inner block, whose end closes and saves the store, then open a second
// store on the same directory to see what reached the disk. The fixture supplies a private
// directory and a captured log, which tests clear just before the open they judge. Kills and
// mounts happen in forked children, so the test process itself carries on unaffected.
class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "perch-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and root_ can
        // be set only after it has succeeded.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Nested and missing: Open has to create it.
        dir_ = root_ / "data" / "perch";
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path File() const { return dir_ / PreferencesFile::kFileName; }

    // Finds recovered files by their name prefix. A write-ahead log moved along with its database
    // shares that prefix, so names ending in "-wal" are left out and one recovery counts as one
    // file. The directory has to exist, since the iterator throws otherwise.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal")) found.push_back(e.path());
        }
        return found;
    }

    // Runs report() in a child process that sees dir_ as a read-only medium: a read-only bind mount in a mount
    // namespace of its own or, when standIn allows it and that cannot be made (an unprivileged user without
    // namespaces), a folder without write permission. Answers what report() said, or nothing when no read-only
    // medium can be made here.
    template <class Report>
    std::optional<std::string> OnReadOnlyMedium(Report report, bool standIn) {
        int pipeFds[2];
        // An empty string, not nullopt: callers skip the test on nullopt but assert that the text
        // is not empty, so a failed pipe shows up as a failure instead of a skip.
        if (pipe(pipeFds) != 0) return std::string();
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            // The order matters. The child first gets its own mount namespace, then marks all
            // mounts private so that nothing below propagates back to the parent. Binding dir_
            // onto itself makes it a mount point, and a second call turns it read-only because the
            // first bind does not apply that flag.
            const bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                 mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                                 mount(nullptr, dir_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            if (!mounted) {
                if (!standIn || geteuid() == 0) _exit(77);
                fs::permissions(File(), fs::perms::owner_write, fs::perm_options::remove);
                // Without write permission on the folder, no log or shared-memory file can be
                // created beside the database either.
                fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
            }
            const std::string said = report();
            if (write(pipeFds[1], said.data(), said.size()) < 0) _exit(2);
            // TearDown in the parent needs write permission on the folder to delete its entries;
            // the file's own write bit does not matter for that. A mount needs no undoing, as it
            // disappears with the child's namespace.
            if (!mounted) fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
            // _exit ends the forked copy without running the test program's exit handlers and
            // static destructors a second time.
            _exit(0);
        }
        // With the parent's write end closed, the read below gets end of file if the child dies
        // before writing; otherwise it would block forever.
        close(pipeFds[1]);
        char buffer[256] = {};
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
        // A read that returned 0 or -1 becomes an empty string, which the callers' assertions
        // reject.
        return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    }

    // Runs `body` in a forked child, which must end by killing itself; answers whether it died of SIGKILL.
    template <class Body>
    static bool KilledInChild(Body body) {
        const pid_t pid = fork();
        if (pid == 0) {
            body();
            // Reached when the body returns without killing itself. This exit, like an _exit
            // inside the body, counts as a normal end, so the answer is false and the calling test
            // fails.
            _exit(3);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    fs::path root_;
    fs::path dir_;
    // The test's own run, whose log holds what the store reports.
    Runtime runtime_;
    // Must stay below runtime_, which its initializer uses. The Runtime owns the sink, so the
    // reference is valid for the whole test.
    CaptureLogSink& log = runtime_.Provide(std::make_unique<CaptureLogSink>());
};

// Creates the parent folders first, because dir_ does not exist until a store has been opened
// there. The temporary stream closes at the end of its statement, so the bytes are readable by
// others on return. Existing content is replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Goes through a connection of its own, which lets a test change the file behind the store's back.
// Callers use it while no store is open on that file.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PreferencesFileTest, AbsentKeysAndWrongTypesReadTheDefault) {
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "none"), "none");

    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i", 9), 5);
    EXPECT_EQ(store.GetFloat("f", 9.0f), 2.5f);
    EXPECT_EQ(store.GetString("s", "x"), "text");

    // A read of another type converts nothing: "i" holds 5, yet GetFloat answers the caller's 9.0f
    // and not 5.0f.
    EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("i", "x"), "x");
    EXPECT_EQ(store.GetInt("f", 9), 9);
    EXPECT_EQ(store.GetString("f", "x"), "x");
    EXPECT_EQ(store.GetInt("s", 9), 9);
    EXPECT_EQ(store.GetFloat("s", 9.0f), 9.0f);
}

TEST_F(PreferencesFileTest, WritingAnotherTypeReplacesTheValueAlsoOnDisk) {
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        store.SetInt("k", 1);
        // Puts the Int on disk first, so the later writes have to replace a saved row and not
        // merely a pending value.
        store.Flush();
        store.SetFloat("k", 0.5f);
        store.SetString("k", "now a string");
        EXPECT_EQ(store.GetInt("k", -1), -1);
        EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    }
    PreferencesStore reopened;
    ASSERT_TRUE(PreferencesFile::Open(reopened, dir_));
    const auto entries = reopened.Entries();
    // One entry shows that a key is unique across types; a row per type would give up to 3 here.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, PreferenceType::String);
    EXPECT_EQ(std::get<std::string>(entries[0].value), "now a string");
}

TEST_F(PreferencesFileTest, HasKeyAndDeletesHoldAcrossReopen) {
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        EXPECT_FALSE(store.HasKey("i"));
        store.SetInt("i", 0); // a stored default still counts as present
        store.SetFloat("f", 0.0f);
        store.SetString("s", "");
        store.SetInt("kept", 1);
        EXPECT_TRUE(store.HasKey("i"));
        EXPECT_TRUE(store.HasKey("f"));
        EXPECT_TRUE(store.HasKey("s"));
        store.Flush();

        store.DeleteKey("i");
        store.DeleteKey("s");
        // Deleting a key that was never set is allowed and must not disturb the other deletes in
        // the same flush.
        store.DeleteKey("never-there");
        EXPECT_FALSE(store.HasKey("i"));
        EXPECT_FALSE(store.HasKey("s"));
        store.Flush();
    }
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        EXPECT_FALSE(store.HasKey("i"));
        EXPECT_FALSE(store.HasKey("s"));
        EXPECT_TRUE(store.HasKey("f"));
        EXPECT_EQ(store.GetInt("kept"), 1);
        // "f" and "kept" are already on disk here. Neither this call nor the write after it is
        // flushed explicitly, so closing has to save both in that order: clearing last would lose
        // "after", and skipping the clear would leave 3 entries.
        store.DeleteAll();
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("after", 2); // the store stays usable after DeleteAll
    }
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "after");
}

TEST_F(PreferencesFileTest, EveryValueSurvivesCloseAndReopenExactly) {
    // Kept in ascending byte order of the keys, the order Entries is expected to return, because
    // the two lists are compared by index; a new row must go in its sorted place. The string with
    // an embedded NUL is built with its length of 3, since a plain literal would stop after "a".
    const std::vector<PreferenceEntry> written = {
        {"", PreferenceType::Int, 1},
        {"float.denormal", PreferenceType::Float, std::numeric_limits<float>::denorm_min()},
        {"float.inf", PreferenceType::Float, -std::numeric_limits<float>::infinity()},
        {"float.nan", PreferenceType::Float, std::numeric_limits<float>::quiet_NaN()},
        {"float.negzero", PreferenceType::Float, -0.0f},
        {"float.tenth", PreferenceType::Float, 0.1f},
        {"int.max", PreferenceType::Int, std::numeric_limits<std::int32_t>::max()},
        {"int.min", PreferenceType::Int, std::numeric_limits<std::int32_t>::min()},
        {"str.empty", PreferenceType::String, std::string()},
        {"str.long", PreferenceType::String, std::string(100000, 'x')},
        {"str.nul", PreferenceType::String, std::string("a\0b", 3)},
        {"str.utf8", PreferenceType::String, std::string("Pärch ✓")},
        {"unicode key ✓", PreferenceType::Int, 3},
    };
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        // Inserted in reverse so that the listing has to sort.
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            if (const auto* i = std::get_if<std::int32_t>(&it->value)) store.SetInt(it->key, *i);
            if (const auto* f = std::get_if<float>(&it->value)) store.SetFloat(it->key, *f);
            if (const auto* s = std::get_if<std::string>(&it->value)) store.SetString(it->key, *s);
        }
        // No Flush: closing must save.
    }
    log.Clear();
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    // None of these values may be reported as a bad row on load, NaN included, although SQLite
    // turns a bound NaN into NULL.
    EXPECT_TRUE(log.lines.empty());
    const auto read = store.Entries();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(written[i].key);
        EXPECT_EQ(read[i].key, written[i].key);
        EXPECT_EQ(read[i].type, written[i].type);
        if (written[i].type == PreferenceType::Float) {
            const float expected = std::get<float>(written[i].value);
            const float actual = std::get<float>(read[i].value);
            // NaN is unequal to itself, so it gets its own test. Other floats are compared by bits
            // because -0.0f == 0.0f is true, while their bits, 0x80000000 and 0, differ; a lost
            // sign would otherwise pass unnoticed.
            if (std::isnan(expected)) EXPECT_TRUE(std::isnan(actual));
            else EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected));
        } else {
            EXPECT_EQ(read[i].value, written[i].value);
        }
    }
}

TEST_F(PreferencesFileTest, WriteFlushedBeforeAKillSurvives) {
    ASSERT_TRUE(KilledInChild([this] {
        PreferencesStore store;
        // Exits normally, which makes KilledInChild answer false, so a child that could not open
        // the store is not mistaken for one that was killed.
        if (!PreferencesFile::Open(store, dir_)) _exit(2);
        store.SetInt("LastCompletedLevel", 4);
        store.SetString("Name", "perch");
        store.Flush();
        // SIGKILL runs no destructors, so the save on closing cannot happen and whatever the
        // parent finds was written by Flush.
        raise(SIGKILL);
    }));
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 4);
    EXPECT_EQ(store.GetString("Name"), "perch");
}

TEST_F(PreferencesFileTest, KillBeforeFlushLosesOnlyThatFramesWrites) {
    {
        // The baseline, saved by closing the store. The child below must not hold on to an open
        // store of the parent, so this block ends before the fork.
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        store.SetInt("LastCompletedLevel", 3);
        store.SetFloat("Volume", 0.75f);
    }
    ASSERT_TRUE(KilledInChild([this] {
        PreferencesStore store;
        if (!PreferencesFile::Open(store, dir_)) _exit(2);
        store.SetInt("Coins", 7);
        // Commits "Coins" on its own. The writes after it belong to the next, unfinished save, so
        // the parent expects Coins 7 together with the old level 3 and volume 0.75.
        store.Flush();
        // The killed frame overwrites, deletes and writes more than the page cache holds, so uncommitted pages
        // reach the log before the kill.
        store.SetInt("LastCompletedLevel", 4);
        store.DeleteKey("Volume");
        // 8 << 20 is 8,388,608 bytes.
        store.SetString("Big", std::string(8 << 20, 'b'));
        raise(SIGKILL);
    }));
    log.Clear();
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    // Unfinished writes left in the log are a normal state after a kill, so opening must drop them
    // without reporting anything.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(store.GetInt("Coins"), 7);
    EXPECT_FALSE(store.HasKey("Big"));
}

// One way to produce a file the store cannot use. The make function receives the full path and has
// to create the folder itself when needed; being a plain function pointer, it accepts only lambdas
// without captures.
struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableStoreTest : public PreferencesFileTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsMovedAsideReportedOnceAndReplacedByAWorkingStore) {
    GetParam().make(File());
    // Taken before opening, because Open moves the file away and puts a new one at the same path.
    const std::string original = ReadBytes(File());
    {
        log.Clear();
        PreferencesStore store;
        EXPECT_TRUE(PreferencesFile::Open(store, dir_));
        const auto errors = log.Texts(LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
        // The report has to fit on one log line, even though it names both the old path and the
        // new one.
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];

        const auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch prints this message and not the whole
        // binary content of two files.
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the moved-aside file differs from the original";
        EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];

        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("LastCompletedLevel", 2);
        store.Flush();
    }
    // The second open must be silent: the damage was reported once, and the replacement is a
    // complete store that keeps the 2 saved into it.
    log.Clear();
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 2);
}

// The final lambda turns each case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        UnreadableCase{"Garbage",
                       [](const fs::path& file) { WriteBytes(file, std::string(5000, '\x5a') + "not a database"); }},
        UnreadableCase{"ForeignDatabase",
                       [](const fs::path& file) {
                           fs::create_directories(file.parent_path());
                           // A perfectly valid SQLite file that belongs to something else, so an
                           // integrity check alone would not turn it down.
                           RunSql(file, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES ('a', 1);");
                       }},
        UnreadableCase{"DamagedPage",
                       [](const fs::path& file) {
                           {
                               PreferencesStore store;
                               PreferencesFile::Open(store, file.parent_path());
                               // 500 rows make the table spread past the first page, so there is a
                               // second page to damage. The block then closes the store before the
                               // file is edited directly.
                               for (int i = 0; i < 500; ++i) store.SetString(fmt::format("key{}", i), "value");
                           }
                           // Scribble over the second page, a b-tree page of the table.
                           std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                           // Skips one page of 4096 bytes and the first 8 bytes of the next, so
                           // bytes 4104 to 4167 are overwritten. Opening with both in and out
                           // keeps the rest of the file, where out alone would truncate it.
                           f.seekp(4096 + 8);
                           f << std::string(64, '\xff');
                       }},
        UnreadableCase{"LooksEmptyButDamaged", // a header that says "no tables yet" over damaged pages
                       [](const fs::path& file) {
                           fs::create_directories(file.parent_path());
                           // Works on a copy, since opening the store moves the damaged file and
                           // the one in the source tree has to stay in place.
                           fs::copy_file(fs::path(PERCH_SOURCE_DIR) /
                                             "tests/platform/storage/files/looks-empty-but-damaged.sqlite3",
                                         file);
                       }},
        UnreadableCase{"ForbidsWriting", // an empty store's header with a file format too new to write
                       [](const fs::path& file) {
                           fs::create_directories(file.parent_path());
                           fs::copy_file(fs::path(PERCH_SOURCE_DIR) / "tests/platform/storage/files/forbids-writing.sqlite3",
                                         file);
                       }},
        UnreadableCase{"EmptyHeaderDamagedFreelist", // must be checked before the schema is written into it
                       [](const fs::path& file) {
                           fs::create_directories(file.parent_path());
                           fs::copy_file(fs::path(PERCH_SOURCE_DIR) /
                                             "tests/platform/storage/files/empty-header-damaged-freelist.sqlite3",
                                         file);
                       }},
        UnreadableCase{"Truncated",
                       [](const fs::path& file) {
                           {
                               PreferencesStore store;
                               PreferencesFile::Open(store, file.parent_path());
                               for (int i = 0; i < 2000; ++i) store.SetString(fmt::format("key{}", i), "value");
                           }
                           // Half of a file with 2000 rows still begins with an intact header, so
                           // the damage is missing pages rather than an unknown format.
                           fs::resize_file(file, fs::file_size(file) / 2);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesFileTest, ARowOfTheWrongTypeCostsOnlyThatKey) {
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        store.SetFloat("Volume", 1.0f);
        store.SetInt("LastCompletedLevel", 6);
        store.SetString("Name", "perch");
    }
    // The row's type column still says float while its value is now text, a contradiction the
    // store's own setters do not produce.
    RunSql(File(), "UPDATE prefs SET value = 'loud' WHERE key = 'Volume';");
    log.Clear();
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    const auto errors = log.Texts(LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Volume\""), std::string::npos) << errors[0];
    // One bad row is not a damaged file: it is reported by key, reads as absent, and the file
    // stays where it is with its other rows.
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(store.HasKey("Volume"));
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 6);
    EXPECT_EQ(store.GetString("Name"), "perch");
    // Writing the key again mends the row.
    store.SetFloat("Volume", 0.5f);
    ASSERT_TRUE(store.Flush());
    // The first store is still open here, so the value must come from the Flush above and not from
    // a save on closing.
    PreferencesStore reopened;
    ASSERT_TRUE(PreferencesFile::Open(reopened, dir_));
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.5f);
}

// A read-only medium, made by a read-only bind mount in a mount namespace of a child process; as an unprivileged
// user without namespaces, a folder without write permission stands in for it.
TEST_F(PreferencesFileTest, AStoreOnAReadOnlyMediumIsReadAndRefusesWrites) {
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        store.SetInt("LastCompletedLevel", 5);
        store.SetString("Name", "perch");
    }
    const std::string before = ReadBytes(File());
    const std::optional<std::string> report = OnReadOnlyMedium(
        [&] {
            PreferencesStore store;
            const bool opened = PreferencesFile::Open(store, dir_);
            store.SetInt("LastCompletedLevel", 6);
            const bool flushed = store.Flush();
            // Both results are held in variables first, because the evaluation order of call
            // arguments is unspecified and Flush must run before the values are read back. This
            // string is all that crosses from the child to the parent.
            return fmt::format("{} {} {} {}", opened, store.GetString("Name"), flushed, store.GetInt("LastCompletedLevel"));
        },
        true);
    if (!report) GTEST_SKIP() << "no way to make a read-only medium here";
    ASSERT_FALSE(report->empty());
    // Opened with its values, the write kept in memory and reported as not saved; the file as it was.
    EXPECT_EQ(*report, "true perch false 6");
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_TRUE(MovedAside().empty());
}

// A row committed to the log of a store on a read-only medium, with no shared-memory file beside it (a copy of a
// player's folder, a crash before the log was folded in): the open must still see it.
TEST_F(PreferencesFileTest, AReadOnlyStoreShowsARowLeftInItsLog) {
    {
        PreferencesStore store;
        ASSERT_TRUE(PreferencesFile::Open(store, dir_));
        store.SetInt("LastCompletedLevel", 5);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Closing the last connection normally folds the log into the database and deletes it. This
    // option prevents that, so the inserted row stays in the "-wal" file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Turning off automatic checkpoints keeps the commit itself from moving the row into the main
    // file.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; "
                               "INSERT INTO prefs(key, type, value) VALUES ('Progress_1', 2, '{\"value\":3}')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    fs::remove(fs::path(File().string() + "-shm"));
    // Guards the setup: with an empty log the test would no longer cover the case it is for.
    ASSERT_GT(fs::file_size(fs::path(File().string() + "-wal")), 0u);

    const std::optional<std::string> report = OnReadOnlyMedium(
        [&] {
            PreferencesStore store;
            const bool opened = PreferencesFile::Open(store, dir_);
            return fmt::format("{} {} {}", opened, store.GetInt("LastCompletedLevel"), store.GetString("Progress_1"));
        },
        false);
    if (!report) GTEST_SKIP() << "no way to make a read-only medium here";
    ASSERT_FALSE(report->empty());
    // The 5 comes from the main file and the JSON text from the log, so both sources must have
    // been read.
    EXPECT_EQ(*report, "true 5 {\"value\":3}");
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PreferencesFileTest, RepeatedRecoveriesKeepEveryMovedAsideFile) {
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        // Overwrites the working store left by the previous round with new garbage, so each round
        // needs another recovery.
        WriteBytes(File(), fmt::format("garbage number {} {}", i, std::string(4096, '?')));
        PreferencesStore store;
        EXPECT_TRUE(PreferencesFile::Open(store, dir_));
    }
    EXPECT_EQ(log.Texts(LogKind::Error).size(), 3u);
    // Recoveries in quick succession need different names; a reused name would overwrite an
    // earlier file and leave fewer than 3.
    EXPECT_EQ(MovedAside().size(), 3u);
}

TEST_F(PreferencesFileTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    // What a crash right after the file was created leaves behind.
    WriteBytes(File(), "");
    log.Clear();
    PreferencesStore store;
    ASSERT_TRUE(PreferencesFile::Open(store, dir_));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(MovedAside().empty());
    store.SetInt("a", 1);
    store.Flush();
    PreferencesStore reopened;
    ASSERT_TRUE(PreferencesFile::Open(reopened, dir_));
    EXPECT_EQ(reopened.GetInt("a"), 1);
}

TEST_F(PreferencesFileTest, UnusableLocationKeepsTheFileAndWorksInMemory) {
    // A directory where the file should be, then a file where the directory should be: neither may be moved or
    // deleted, since nothing says their content is damaged.
    fs::create_directories(File());
    WriteBytes(root_ / "plain-file", "mine");
    for (const fs::path& dir : {dir_, root_ / "plain-file"}) {
        SCOPED_TRACE(dir.string());
        log.Clear();
        PreferencesStore store;
        EXPECT_FALSE(PreferencesFile::Open(store, dir));
        EXPECT_EQ(log.Texts(LogKind::Error).size(), 1u);
        store.SetInt("a", 5);
        store.Flush();
        EXPECT_EQ(store.GetInt("a"), 5);
        // Still one error after a Flush with no file behind it: the failed open is reported, and
        // later saves do not repeat it.
        EXPECT_EQ(log.Texts(LogKind::Error).size(), 1u);
    }
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_EQ(ReadBytes(root_ / "plain-file"), "mine");
}

} // namespace
} // namespace Engine
