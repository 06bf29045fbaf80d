// SPDX-License-Identifier: MIT
// Content written to hurt, and a damaged machine, through the perch command: each case ends in a clear message,
// with a non-zero exit where the run cannot go on; never an abort or a hang (the harness's timeout turns one into a
// failure), never more memory than the harness allows, and what was stored before is still there afterwards.
// Content that fails a run fails `perch check` too.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"
#include "support/TextFiles.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. The Clang test
// sits in a nested #if because a preprocessor without __has_feature could not parse the call, even
// behind a defined() on the same line.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Address space a run may take: the runtime with its libraries and threads takes a few hundred megabytes, so a
// case that allocates by what content asks runs out long before a gigabyte-sized blow-up. A sanitizer reserves
// terabytes of address space up front, so its builds run without the limit.
constexpr long kAddressSpaceKb = 3L << 20;

// Places an object at the start of a scene's object list.
void AddObject(const fs::path& scene, const std::string& object) { ReplaceInFile(scene, "{ \"objects\": [", "{ \"objects\": [ " + object + ","); }

// The CRC-32 that Ogg pages carry: polynomial 0x04C11DB7, highest bit first, starting from 0 and
// with no final inversion, so the usual zlib CRC-32 gives other values. For the single byte 0x01,
// crc starts as 0x01000000, seven shifts make it 0x80000000, and the eighth drops that bit and
// leaves 0x04C11DB7.
std::uint32_t OggChecksum(const std::string& page) {
    std::uint32_t crc = 0;
    // Read as unsigned char, since a signed char of 0x80 or more would be sign-extended and spoil
    // the upper bits.
    for (const unsigned char byte : page) {
        crc ^= std::uint32_t(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Rewrites an Ogg Vorbis file's sample rate in its identification header, with the page's checksum made good, so
// that only the header's claim is hostile.
void SetOggSampleRate(const fs::path& file, std::uint32_t rate) {
    std::string b = FileText(file);
    // Byte 26 of a page counts its segments, and the table of their sizes starts at byte 27. The
    // page's data follows the table, so its start moves with the count.
    const size_t segments = static_cast<unsigned char>(b[26]);
    size_t length = 27 + segments;
    // The page's length is its header, its table and the sum of the table. One segment of 30 bytes
    // gives 27 + 1 + 30 = 58.
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(b[27 + i]);
    // In the identification packet the rate follows the packet type and "vorbis" (7 bytes), the
    // version (4) and the channel count (1), hence 12. It is stored lowest byte first: a rate of 1
    // becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) b[27 + segments + 12 + size_t(i)] = char((rate >> (8 * i)) & 0xff);
    // The checksum is defined over the page with its own field, bytes 22 to 25, set to zero.
    // Leaving the old value in would give a sum that no reader accepts.
    for (int i = 0; i < 4; ++i) b[22 + size_t(i)] = 0;
    // Only the first page is summed. Each page carries its own checksum, so the pages after it
    // stay valid.
    const std::uint32_t crc = OggChecksum(b.substr(0, length));
    for (int i = 0; i < 4; ++i) b[22 + size_t(i)] = char((crc >> (8 * i)) & 0xff);
    std::ofstream(file, std::ios::binary) << b;
}

// The folders of one case, all inside the fixture's temporary directory. A case's setup may change
// anything in them, because game is a copy.
struct Places {
    fs::path game;    // a copy of the game, or of the small test game for "world" cases
    fs::path data;    // the data directory, holding LastCompletedLevel 3
    fs::path outside; // a folder beside the game
};

// One row of the table below. The fixture first copies the game and stores the progress, then
// setup does the damage, then perch runs with the arguments.
struct HostileCase {
    const char* name;
    bool world; // the small test game (tests/scenes/world) instead of the game
    std::function<void(const Places&)> setup;
    // A fmt pattern, so a literal brace in it would have to be doubled.
    const char* arguments; // {game}, {data} and {outside} are filled in
    const char* message;   // found in the error log (or the trace)
    bool runGoesOn;        // the run ends with 0: the fault is reported and play goes on without it
    const char* checkMessage; // nonempty: `perch check` fails on the same content, saying this
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of HostileCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

RunResult RunLimited(const std::string& arguments, const fs::path& errors) {
    // The limit is 3 << 20 = 3145728 kilobytes, which is 3 GiB. A sanitizer build passes 0, for no
    // limit.
    return RunPerch(arguments, errors, 120, kSanitized ? 0 : kAddressSpaceKb);
}

// GoogleTest builds a new fixture for each case, so each one damages its own copy of the game and
// its own store, and the cases can run in any order.
class HostileContentTest : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        const HostileCase& c = GetParam();
        const fs::path source = fs::path(PERCH_SOURCE_DIR) / (c.world ? "tests/scenes/world" : "game");
        // Setups rewrite, remove and link files in place, so they must work on a copy and not on
        // the source tree.
        fs::copy(source, places_.game, fs::copy_options::recursive);
        fs::create_directories(places_.outside);
        Engine::PreferencesStore store;
        // Opening the store also makes the data directory, which nothing else here creates. The
        // cases that put a FIFO or a link into it rely on that. The store is local, so it is gone
        // before setup or perch touches the directory.
        ASSERT_TRUE(Engine::PreferencesFile::Open(store, places_.data));
        store.SetInt("LastCompletedLevel", 3);
    }

    // Fills in a case's command line. The pattern is known only at run time, hence fmt::runtime,
    // and names that a pattern doesn't use are ignored: "check --game {game}" takes only the
    // quoted game folder. Quoting the folders keeps each path one argument.
    std::string Arguments(const char* pattern) const {
        return fmt::format(fmt::runtime(pattern), fmt::arg("game", Quote(places_.game)),
                           fmt::arg("data", Quote(places_.data)), fmt::arg("outside", Quote(places_.outside)));
    }

    // Must stay declared before places_, because members are initialized in order of declaration
    // and places_ builds its paths from this one.
    const TempDirectory base_{"perch-hostile"};
    const Places places_{base_ / "game", base_ / "data", base_ / "outside"};
};

// Tells an orderly exit, whatever its status, from a crash or a hang. The ASSERT returns only from
// this function, so the caller's own checks still run after it fails.
void ExpectClean(const RunResult& run, const char* what) {
    // Comes first, because WEXITSTATUS means something only for a process that exited by itself.
    ASSERT_TRUE(WIFEXITED(run.status)) << what << " did not exit: killed by signal "
                                       << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0) << "\n" << run.errors;
    // 124 stands for a run that was ended by the timeout.
    EXPECT_NE(WEXITSTATUS(run.status), 124) << what << " hung";
    // The C++ runtime prints "terminate called" for an uncaught exception, and a failed assert
    // prints "Assertion". Looking for both texts names the cause even where the exit status does
    // not show it.
    EXPECT_EQ(run.errors.find("terminate called"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("Assertion"), std::string::npos) << run.errors;
}

// Joins the error text and the log, so that a message counts as found in either. Each log line
// keeps its own line end, so a match cannot run from one log line into the next.
std::string Everything(const RunResult& run) {
    std::string all = run.errors;
    for (const auto& l : run.log) all += l + "\n";
    return all;
}

TEST_P(HostileContentTest, EndsWithAClearMessage) {
    const HostileCase& c = GetParam();
    // Runs after SetUp, so the damage lands on a complete copy and a store that already holds its
    // value.
    c.setup(places_);
    const RunResult run = RunLimited(Arguments(c.arguments), base_ / "errors.txt");
    ExpectClean(run, "perch");
    // A run that goes on has to end with exactly 0. Otherwise any other status will do, except the
    // timeout's, which ExpectClean has already failed.
    if (c.runGoesOn) EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    else EXPECT_NE(WEXITSTATUS(run.status), 0) << run.errors;
    EXPECT_NE(Everything(run).find(c.message), std::string::npos) << run.errors;
    // A refused file's bytes are never shown: the password file's first entry, the outside sheet's frame.
    EXPECT_EQ(Everything(run).find("root:x:0:0"), std::string::npos) << run.errors;

    if (*c.checkMessage) {
        // Runs on the same damaged copy. The check is given only the game folder, so it can report
        // faults in the content but none that lie in the data directory or on the command line.
        const RunResult check = RunLimited(Arguments("check --game {game}"), base_ / "check-errors.txt");
        ExpectClean(check, "perch check");
        // Exactly 1 is wanted here, so a check that fails in some other way does not pass for one
        // that found the fault.
        EXPECT_EQ(WEXITSTATUS(check.status), 1) << check.errors;
        EXPECT_NE(check.errors.find(c.checkMessage), std::string::npos) << check.errors;
        EXPECT_EQ(check.errors.find("root:x:0:0"), std::string::npos) << check.errors;
    }

    // Opened only after the processes above have ended. The value is the one SetUp stored, so a
    // store that was replaced or emptied along the way fails here.
    Engine::PreferencesStore store;
    ASSERT_TRUE(Engine::PreferencesFile::Open(store, places_.data));
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 3);
}

// The frame count ends the run by itself, should the content fail to stop it.
constexpr const char* kLevel1 = "run --game {game} --data {data} --scene 1 --frames 5";

// Each row becomes a test of its own, named by its first field through the function at the end.
// GoogleTest wants those names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileContentTest,
    ::testing::Values(
        HostileCase{"ColliderRadiusBeyondThePhysicsExtent", false,
                    [](const Places& p) {
                        // The object goes to the front of the list, which is why the check's
                        // message calls it /objects/0. The collider is the second component, hence
                        // /components/1.
                        AddObject(p.game / "scenes/Level1.json",
                                  R"({ "name": "Huge", "components": [ { "component": "Rigidbody2D" },
                                       { "component": "CircleCollider2D", "radius": 1e20 } ] })");
                    },
                    kLevel1, "the physics extent limit is 100000 m", false, "Huge (/objects/0/components/1): CircleCollider2D reaches 1e+20 m"},
        HostileCase{"ScaleNearTheLargestFloat", false,
                    [](const Places& p) {
                        // 3e38 still fits a float, whose largest value is about 3.4e38, so the
                        // number itself reads without error. Merely doubling it would overflow to
                        // infinity.
                        AddObject(p.game / "scenes/Level1.json",
                                  R"({ "name": "Huge", "scale": [3e38, 1, 1], "components": [ { "component": "Rigidbody2D" },
                                       { "component": "BoxCollider2D" } ] })");
                    },
                    kLevel1, "the physics extent limit is 100000 m", false, "BoxCollider2D reaches"},
        HostileCase{"OffsetNearTheLargestFloat", false,
                    [](const Places& p) {
                        // The circle has no unusual size here. The offset alone carries it past
                        // the limit, so a test of the radius would not catch it.
                        AddObject(p.game / "scenes/Level1.json",
                                  R"({ "name": "Far", "components": [ { "component": "Rigidbody2D" },
                                       { "component": "CircleCollider2D", "offset": [3e38, 0] } ] })");
                    },
                    kLevel1, "the physics extent limit is 100000 m", false, "CircleCollider2D reaches"},
        HostileCase{"SettingCutInsideACharacter", false,
                    [](const Places& p) { ReplaceInFile(p.game / "build.json", "pRch7Kq2mWx9Lt4Vb6Nz3D", "ab\xe2\x82\xacxyz"); },
                    "run --game {game} --data {data} --frames 5 --trace", "\"key\":\"ab...\"", true, ""},
        HostileCase{"ScriptArgumentThatIsNotUtf8", false,
                    [](const Places& p) {
                        // The byte 0xFF occurs in no valid UTF-8 text. The trace is expected to
                        // hold EF BF BD in its place, which is U+FFFD, the replacement character.
                        std::ofstream(p.outside / "rate.input")
                            << "2 call Canvas/RateDialog Management.RateUs Rate \"\xff\"\n3 quit\n";
                    },
                    "run --game {game} --data {data} --input {outside}/rate.input --trace", "\xef\xbf\xbd", true, ""},
        HostileCase{"OggClaimingOneSamplePerSecond", true,
                    [](const Places& p) { SetOggSampleRate(p.game / "sounds/wind.ogg", 1); },
                    "run --game {game} --data {data} --scene 1 --frames 5",
                    "sounds/wind.ogg: the sound's sample rate is 1 Hz; the sound limits allow 8000 to 192000 Hz", false,
                    "the sound's sample rate is 1 Hz"},
        HostileCase{"WavClaimingOneSamplePerSecond", false,
                    [](const Places& p) {
                        // The whole file is read into memory first, because the stream that writes
                        // it back empties it on opening.
                        std::string b = FileText(p.game / "sounds/tap.wav");
                        // The format chunk follows the RIFF header: its sample rate at byte 24, its byte rate at 28.
                        for (int i = 0; i < 8; ++i) b[24 + size_t(i)] = i == 0 || i == 4 ? char(1) : char(0);
                        std::ofstream(p.game / "sounds/tap.wav", std::ios::binary) << b;
                    },
                    kLevel1, "sounds/tap.wav: the sound's sample rate is 1 Hz", false,
                    "the sound's sample rate is 1 Hz"},
        HostileCase{"FormatWidthOfTwoBillion", false,
                    [](const Places& p) {
                        // The number after the colon is the width. The file stays valid JSON and
                        // the run plays on, so only the check is expected to fail on it.
                        ReplaceInFile(p.game / "templates/HUD.json", "\"format\": \"Level {0}\"", "\"format\": \"Level {0:2000000000}\"");
                    },
                    kLevel1, "", true, "asks for a width of 2000000000; the format width limit is 1000"},
        HostileCase{"ScriptLinkedToThePasswordFile", false,
                    [](const Places& p) {
                        // The old file has to go first, since create_symlink fails on a path that
                        // exists. The command line names no script: play picks up demo.input from
                        // the game folder by itself.
                        fs::remove(p.game / "demo.input");
                        fs::create_symlink("/etc/passwd", p.game / "demo.input");
                    },
                    "play --game {game} --data {data}", "demo.input: cannot read the input script: leads out of its folder through a symbolic link",
                    false, ""},
        HostileCase{"SheetLinkedOutOfTheGame", true,
                    [](const Places& p) {
                        // The frame is named like the password file's first entry, so the shared
                        // test that this text never appears also shows that nothing of the linked
                        // sheet was read out.
                        std::ofstream(p.outside / "crate.sprite.json") << R"({ "frames": { "root:x:0:0": { "rect": [0, 0, 1, 1] } } })";
                        fs::remove(p.game / "sprites/crate.sprite.json");
                        fs::create_symlink(p.outside / "crate.sprite.json", p.game / "sprites/crate.sprite.json");
                    },
                    "run --game {game} --data {data} --scene 1 --frames 5", "crate.sprite.json: leads out of the image's folder through a symbolic link",
                    false, "leads out of the image's folder"},
        HostileCase{"BurstOfTwoBillionParticles", false,
                    [](const Places& p) { ReplaceInFile(p.game / "templates/Worm.json", "\"rate\": 0,", "\"rate\": 0, \"burstCount\": 2000000000,"); },
                    kLevel1, "a burst of 2000000000 particles; the particle limit is 4096 per emitter", false,
                    "the particle limit is 4096 per emitter"},
        HostileCase{"AMillionParticlesASecond", false,
                    [](const Places& p) { ReplaceInFile(p.game / "scenes/Level15.json", "\"rate\": 40", "\"rate\": 1e6"); },
                    "run --game {game} --data {data} --scene 15 --frames 5", "keep 900000 alive; the particle limit is 4096", false,
                    "the particle limit is 4096 per emitter"},
        HostileCase{"TemplatesDoublingTwentyFourTimes", false,
                    [](const Places& p) {
                        // Each file places the next twice beside 30 plain children: 2^24 placements in all, were
                        // nothing to stop them.
                        std::string leaves;
                        // Each leaf ends in a comma and a space, so whatever follows the thirty
                        // can be appended directly. The doubled braces are fmt's way to write a
                        // single one.
                        for (int c = 0; c < 30; ++c) leaves += fmt::format(R"({{ "name": "Leaf{}" }}, )", c);
                        // Twice0 is placed once, Twice1 twice, Twice2 four times, and so on. With
                        // 31 objects in each placement, Twice0 to Twice12 alone come to 31 * 8191
                        // = 253921, already past the limit of 200000. The last file, Twice23, ends
                        // in plain objects, so no template refers to a file that does not exist.
                        for (int i = 0; i < 24; ++i) {
                            const std::string next = fmt::format(R"({{ "template": "templates/Twice{}.json" }})", i + 1);
                            std::ofstream(p.game / fmt::format("templates/Twice{}.json", i))
                                << fmt::format(R"({{ "object": {{ "name": "T{}", "children": [{}{}] }} }})", i, leaves,
                                               i < 23 ? next + ", " + next : R"({ "name": "Last" })");
                        }
                        // A single placement in the scene is enough to set off the whole doubling.
                        AddObject(p.game / "scenes/Level1.json", R"({ "template": "templates/Twice0.json" })");
                    },
                    kLevel1, "the object limit is 200000 objects per scene, templates' objects included", false,
                    "the object limit is 200000 objects per scene"},
        HostileCase{"TextOfTwentyThousandCharacters", false,
                    [](const Places& p) {
                        // The doubled backslash makes the search text hold a backslash and an n,
                        // as the JSON file spells its line break. A real line break would not be
                        // found.
                        ReplaceInFile(p.game / "scenes/Level1.json", "\"text\": \"Tap the right half to hop right,\\nthe left half to hop left\"",
                                "\"text\": \"" + std::string(20000, 'w') + "\"");
                    },
                    kLevel1, "a text of 20000 bytes; the text limit is 4096 bytes", false, "the text limit is 4096 bytes"},
        HostileCase{"SetTextOfTwoMegabytes", false,
                    [](const Places& p) {
                        // 2u << 20 is 2097152, the byte count the expected message names. The text
                        // comes from the input script and not from the game's content, and the run
                        // cuts it and plays on.
                        std::ofstream(p.outside / "long.input") << "2 call Hint/Text Text SetText \"" << std::string(2u << 20, 'w')
                                                                << "\"\n3 quit\n";
                    },
                    "run --game {game} --data {data} --scene 1 --input {outside}/long.input",
                    "Hint/Text: a text of 2097152 bytes is cut to the text limit of 4096 bytes", true, ""},
        HostileCase{"SheetOfMoreFramesThanTheLimit", true,
                    [](const Places& p) {
                        std::ofstream out(p.game / "sprites/crate.sprite.json");
                        out << R"({ "frames": {)";
                        // The bound is inclusive, so the sheet gets 100001 frames, f0 to f100000:
                        // one more than the limit allows. Every entry but the first is preceded by
                        // a comma.
                        for (int i = 0; i <= 100000; ++i) out << (i ? "," : "") << "\"f" << i << "\": { \"rect\": [0, 0, 1, 1] }";
                        out << "} }";
                    },
                    "run --game {game} --data {data} --scene 1 --frames 5", "100001 frames; the frame limit is 100000 frames per sheet", false,
                    "the frame limit is 100000 frames per sheet"},
        HostileCase{"SheetRectangleAtTheLargestInt", true,
                    [](const Places& p) {
                        // The left edge is the largest 32-bit int, so adding the width of 1 gives
                        // 2147483648, which no longer fits. A bounds test that simply added the
                        // two as ints would overflow.
                        std::ofstream(p.game / "sprites/crate.sprite.json") << R"({ "frames": { "red": { "rect": [2147483647, 0, 1, 1] } } })";
                    },
                    "run --game {game} --data {data} --scene 1 --frames 5", "/frames/red/rect: not inside the", false, "/frames/red/rect: not inside the"},
        HostileCase{"AnEmptyAssetPathInARig", true,
                    [](const Places& p) {
                        // Empties the first sprite path in the rig and leaves the rest as it was:
                        // "asset": "a.png" would become "asset": "".
                        const std::string rig = FileText(p.game / "data/bird-rig.json");
                        const size_t at = rig.find("\"sprite\": { \"asset\": \"");
                        // Without this stop, a rig that no longer has the text would be cut at a
                        // meaningless place, and the case would test something else.
                        if (at == std::string::npos) throw std::runtime_error("the rig names no sprite");
                        const size_t from = at + std::string("\"sprite\": { \"asset\": \"").size();
                        // Keeps everything up to and including the opening quote, then goes on
                        // from the closing quote. The text is already in memory, so reopening the
                        // file for writing loses nothing.
                        std::ofstream(p.game / "data/bird-rig.json") << rig.substr(0, from) + rig.substr(rig.find('"', from));
                    },
                    "run --game {game} --data {data} --scene 1 --frames 5", "/sprite: an empty asset path", false,
                    "data/bird-rig.json:"},
        HostileCase{"PlayOnASymbolicLinkLoop", false,
                    [](const Places& p) { fs::create_symlink("loop", p.outside / "loop"); },
                    "play --game {outside}/loop", "Too many levels of symbolic links", false, ""},
        HostileCase{"PlayOnANameTooLong", false, [](const Places&) {},
                    "play --game {outside}/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                    "File name too long", false, ""},
        HostileCase{"FifoAsTheAnalyticsJournal", false,
                    [](const Places& p) { mkfifo((p.data / "analytics.jsonl").c_str(), 0600); },
                    "run --game {game} --data {data} --frames 30", "analytics.jsonl: is not a regular file", true, ""},
        HostileCase{"FifoAsTheDeviceIdentifier", false,
                    [](const Places& p) { mkfifo((p.data / "device-id").c_str(), 0600); },
                    "run --game {game} --data {data} --frames 30", "device-id (is not a regular file)", true, ""},
        HostileCase{"DeviceIdentifierLinkedToAnEndlessDevice", false,
                    [](const Places& p) { fs::create_symlink("/dev/zero", p.data / "device-id"); },
                    "run --game {game} --data {data} --frames 30", "device-id (leads out of the data directory", true, ""},
        HostileCase{"RecordingToAFolderThatIsNotThere", false, [](const Places&) {},
                    "play --game {game} --data {data} --record {outside}/missing/session.input",
                    "session.input: cannot be written: its folder", false, ""},
        HostileCase{"ScreenshotIntoAFifo", false,
                    [](const Places& p) { mkfifo((p.outside / "shot.png").c_str(), 0600); },
                    "run --game {game} --data {data} --frames 3 --screenshot {outside}/shot.png", "shot.png: is not a regular file",
                    false, ""},
        HostileCase{"LayoutDumpIntoAFifo", false,
                    [](const Places& p) { mkfifo((p.outside / "layout.json").c_str(), 0600); },
                    "run --game {game} --data {data} --frames 3 --dump-layout {outside}/layout.json",
                    "layout.json: is not a regular file", false, ""},
        HostileCase{"ScreenOfSixteenThousandSquared", false, [](const Places&) {},
                    "run --game {game} --data {data} --frames 3 --screen 16384x16384 --screenshot {outside}/shot.png",
                    "the screen size limit", false, ""},
        HostileCase{"AdSimulationSettingsTheRunRefuses", false,
                    [](const Places& p) {
                        // Only a negative number is wrong here, as the setting takes 0 or more.
                        // The run reports it and goes on, while the check fails on it.
                        ReplaceInFile(p.game / "build.json", "\"adSimulationLatency\": 0.5", "\"adSimulationLatency\": -1");
                    },
                    "run --game {game} --data {data} --frames 3", "build.json: /settings/adSimulationLatency: expected a number of seconds",
                    true, "/settings/adSimulationLatency: expected a number of seconds, 0 or more"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run while another process holds the store's write lock: its frames go on without waiting for the lock, and
// the changes it could not store are named at the end, with a failing exit, rather than lost in silence.
TEST(HostileMachineTest, AStoreLockedByAnotherProcessFailsTheRunInsteadOfLosingItsProgress) {
    const TempDirectory dir("perch-hostile-lock");
    {
        // The block closes this store before the fork, because an SQLite connection must not be
        // carried into a child process.
        Engine::PreferencesStore store;
        ASSERT_TRUE(Engine::PreferencesFile::Open(store, dir / "data"));
        store.SetInt("LastCompletedLevel", 3);
    }
    // The pipe tells the parent when the lock is held. Without it the run could start first and
    // store its changes unhindered.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        sqlite3* db = nullptr;
        // The child leaves with _exit, so it neither runs the exit handlers nor flushes the
        // buffers it copied from the test process.
        if (sqlite3_open((dir / "data" / Engine::PreferencesFile::kFileName).c_str(), &db) != SQLITE_OK) _exit(1);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. Other processes can still read, so the game is able to load its progress.
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(1);
        if (write(ready[1], "1", 1) != 1) _exit(1);
        // Keeps the transaction open, and with it the lock, until the parent kills this process.
        pause();
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that fails early leaves the pipe
    // without a writer. The read then returns 0 and the assertion fails, where it would otherwise
    // wait forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    const std::string game = (fs::path(PERCH_SOURCE_DIR) / "game").string();
    // The input replays Level1, so the run has changes to store while the lock is held.
    const RunResult run = RunPerch(fmt::format("run --game {} --data {} --scene 1 --input {}/replays/Level1.input",
                                               Quote(game), Quote(dir / "data"), Quote(game)),
                                   dir / "errors.txt", 120);
    // Killed only after the run has ended, so the lock also covers what the run tries to store at
    // its close. Waiting for the process makes sure its lock is gone before the store is opened
    // below.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ExpectClean(run, "perch");
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.errors;
    EXPECT_NE(run.errors.find("could not be stored in"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("database is locked"), std::string::npos) << run.errors;
    Engine::PreferencesStore store;
    ASSERT_TRUE(Engine::PreferencesFile::Open(store, dir / "data"));
    // The value from before the run is still there: the failed writes neither changed it nor
    // damaged the store.
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 3);
}

// SIGINT and SIGTERM stop a headless run of a scene whose looping sound keeps the sound system busy, at the end
// of a frame, with the store closed as at any quit.
TEST(HostileMachineTest, SignalsStopAHeadlessRunWithALoopingSound) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A new directory for each signal. Files left by the first run would otherwise make the
        // second look ready before it had started.
        const TempDirectory dir("perch-hostile-signal");
        {
            Engine::PreferencesStore store;
            ASSERT_TRUE(Engine::PreferencesFile::Open(store, dir / "data"));
            store.SetInt("LastCompletedLevel", 3);
        }
        const std::string game = (fs::path(PERCH_SOURCE_DIR) / "tests/scenes/world").string();
        // exec puts perch in the shell's place, so the signal reaches perch itself and the status
        // is its own. The frame count is the largest 32-bit int, so the run does not end by itself
        // within the test.
        const std::string command = fmt::format("exec {} run --game {} --data {} --frames 2147483647 2>{}", Quote(PERCH_COMMAND),
                                                Quote(game), Quote(dir / "data"), Quote(dir / "errors.txt"));
        // Once the scene runs its frames the signal stops it; sent earlier, it stops it at its first frame. Bounded:
        // a run that ignored the signal is killed after a while and fails here.
        const std::optional<int> stopped = StopBySignal(command, signal, [&] {
            // Error output or an analytics journal shows that the process has come far enough to
            // be sent the signal.
            return !FileText(dir / "errors.txt").empty() || fs::exists(dir / "data" / "analytics.jsonl");
        });
        // No status means the run had to be killed. The test records the failure and still tries
        // the other signal.
        if (!stopped) {
            ADD_FAILURE() << "signal " << signal << " did not stop the run";
            continue;
        }
        const int status = *stopped;
        // The run must exit by itself. A process that the signal simply killed would fail here,
        // since it would have skipped its orderly close.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
        // The shell's convention for a stop by signal: SIGINT is 2 and gives 130, SIGTERM is 15
        // and gives 143.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(FileText(dir / "errors.txt").find(fmt::format("perch: stopped by signal {}", signal)), std::string::npos)
            << FileText(dir / "errors.txt");
        // Opening the store again and finding the old value shows that the stop left it usable.
        Engine::PreferencesStore store;
        ASSERT_TRUE(Engine::PreferencesFile::Open(store, dir / "data"));
        EXPECT_EQ(store.GetInt("LastCompletedLevel"), 3);
    }
}

} // namespace
