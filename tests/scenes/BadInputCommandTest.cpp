// SPDX-License-Identifier: MIT
// Bad outside input through the perch command: each gives a clear message and a non-zero exit, never a crash or a
// hang, and what was stored before is still there afterwards.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"
#include "support/TextFiles.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

// Feeds the perch command broken files, links that lead astray and unusable paths, and checks how
// it refuses them. For each BadInput the fixture copies the real game into a temporary folder and
// stores one preference; the case's setup then damages the copy, and the command runs with the
// case's arguments. The test looks at the exit status and the message, and finally reopens the
// preferences to see that the stored value survived. A separate test at the end covers input that
// must be accepted: a preference string that is not UTF-8.
std::string PngHeaderBytes(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first of them.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height go out with the highest byte first, as PNG requires: 23200 is 0x5AA0 and
    // becomes 00 00 5A A0.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return b;
}

struct BadInput {
    const char* name;
    // This is a plain function pointer, so the lambdas given for it cannot capture anything; what
    // they need comes in through the two folders.
    void (*setup)(const fs::path& game, const fs::path& outside);
    const char* arguments; // {game}, {data} and {outside} are filled in
    const char* message;
};

// GoogleTest finds this function by its parameter type and shows the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputCommandTest : public ::testing::TestWithParam<BadInput> {
protected:
    void SetUp() override {
        // Setups delete, move and overwrite files, so they work on a copy and leave the source
        // tree as it was.
        fs::copy(fs::path(PERCH_SOURCE_DIR) / "game", base_ / "game", fs::copy_options::recursive);
        fs::create_directories(base_ / "outside");
        Engine::PreferencesStore store;
        ASSERT_TRUE(Engine::PreferencesFile::Open(store, base_ / "data"));
        // This is the value the test looks for after the command has run.
        store.SetInt("LastCompletedLevel", 3);
    }
    // A case may take the data folder's rights away; they come back so that the folder can go.
    void TearDown() override {
        // The overload with an error code does not throw, so a missing data folder cannot make the
        // teardown fail.
        std::error_code ec;
        fs::permissions(base_ / "data", fs::perms::owner_all, fs::perm_options::add, ec);
    }

    const TempDirectory base_{"perch-bad-input"};
};

TEST_P(BadInputCommandTest, IsRefusedWithAClearMessage) {
    const BadInput& c = GetParam();
    c.setup(base_ / "game", base_ / "outside");
    // The pattern is known only at run time, hence fmt::runtime. Arguments a pattern does not
    // mention are ignored, so a check command may leave out {data} and {outside}.
    const std::string arguments = fmt::format(fmt::runtime(c.arguments), fmt::arg("game", Quote(base_ / "game")),
                                              fmt::arg("data", Quote(base_ / "data")),
                                              fmt::arg("outside", Quote(base_ / "outside")));
    // The timeout turns a hang into a failure instead of a stuck suite.
    const RunResult run = RunPerch(arguments, base_ / "errors.txt", 60);
    // The exit code below means something only if the process ended by exiting, so this has to be
    // settled first.
    ASSERT_TRUE(WIFEXITED(run.status)) << "perch did not exit";
    EXPECT_NE(WEXITSTATUS(run.status), 0) << run.errors;
    // The timeout utility reports 124 when time runs out. That is non-zero too, so the check above
    // would take a hang for a proper refusal.
    EXPECT_NE(WEXITSTATUS(run.status), 124) << "perch hung";
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;

    Engine::PreferencesStore store;
    ASSERT_TRUE(Engine::PreferencesFile::Open(store, base_ / "data"));
    EXPECT_EQ(store.GetInt("LastCompletedLevel"), 3);
}

// The replacement searches for this exact text, so it must match the spacing in the game's
// Home.json.
constexpr const char* kAsset = R"("levelDataCollection": { "asset": "data/levels.json" })";

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputCommandTest,
    ::testing::Values(
        BadInput{"AssetOutsideTheGame",
                 [](const fs::path& game, const fs::path& outside) {
                     // The file outside is a valid copy, so the path leading to it is the only
                     // thing wrong.
                     fs::copy(game / "data/levels.json", outside / "levels.json");
                     ReplaceInFile(game / "scenes/Home.json", kAsset,
                             R"("levelDataCollection": { "asset": "../outside/levels.json" })");
                 },
                 "check --game {game}", "../outside/levels.json: leads out of the game folder: paths stay inside it"},
        BadInput{"AbsoluteAsset",
                 [](const fs::path& game, const fs::path& outside) {
                     fs::copy(game / "data/levels.json", outside / "levels.json");
                     // Doubled braces come out of fmt as single ones; the remaining {} takes the
                     // absolute path.
                     ReplaceInFile(game / "scenes/Home.json", kAsset,
                             fmt::format(R"("levelDataCollection": {{ "asset": "{}" }})",
                                         (outside / "levels.json").string()));
                 },
                 "check --game {game}", "is an absolute path"},
        BadInput{"DataLinkedOutOfTheGame",
                 [](const fs::path& game, const fs::path& outside) {
                     // The file is moved and a link takes its place, so opening it by name would
                     // still work; the refusal has to come from where the link leads.
                     fs::rename(game / "data/levels.json", outside / "levels.json");
                     fs::create_symlink(outside / "levels.json", game / "data/levels.json");
                 },
                 "check --game {game}", "data/levels.json: leads out of the game folder through a symbolic link"},
        BadInput{"SceneLinkedToDevZero",
                 [](const fs::path& game, const fs::path&) {
                     // A link cannot be created over an existing file, so the scene goes first.
                     // Reading /dev/zero has no end, so a command that simply read the scene to
                     // its end would hang.
                     fs::remove(game / "scenes/Level1.json");
                     fs::create_symlink("/dev/zero", game / "scenes/Level1.json");
                 },
                 "run --game {game} --data {data} --scene 1 --frames 3", "scenes/Level1.json: leads out of the game folder"},
        BadInput{"FifoAsADataFile",
                 [](const fs::path& game, const fs::path&) { mkfifo((game / "data/waiting.json").c_str(), 0600); },
                 "check --game {game}", "data/waiting.json: is not a regular file"},
        BadInput{"SymbolicLinkLoop",
                 [](const fs::path& game, const fs::path&) {
                     // The target is relative to the link's own folder, so the link points to
                     // itself.
                     fs::create_symlink("loop.json", game / "data/loop.json");
                 },
                 "check --game {game}", "data/loop.json: cannot be resolved"},
        BadInput{"TextNamedPng",
                 [](const fs::path& game, const fs::path&) {
                     std::ofstream(game / "resources/Levels/Previews/9.png") << "not an image";
                 },
                 "check --game {game}", "resources/Levels/Previews/9.png: not a PNG image"},
        BadInput{"HugePngHeader",
                 [](const fs::path& game, const fs::path&) {
                     // The file ends after the header, so the size must be judged from the header
                     // alone. At four bytes a pixel, the claimed image would need 2,152,960,000
                     // bytes.
                     std::ofstream(game / "resources/Levels/Previews/2.png", std::ios::binary)
                         << PngHeaderBytes(23200, 23200);
                 },
                 "check --game {game}", "the image is 23200 x 23200 pixels; at most 4096 x 4096 are read"},
        BadInput{"OversizedScene",
                 [](const fs::path& game, const fs::path&) {
                     // 17 << 20 is 17,825,792 bytes, one MiB over the limit in the message; the
                     // added part is filled with zeros.
                     fs::resize_file(game / "scenes/Level2.json", 17u << 20);
                 },
                 "check --game {game}", "scenes/Level2.json: is 17825792 bytes, more than the 16 MiB"},
        BadInput{"InputScriptFromDevZero", [](const fs::path&, const fs::path&) {},
                 "run --game {game} --data {data} --frames 3 --input /dev/zero", "is not a regular file"},
        BadInput{"InputScriptFifo",
                 [](const fs::path&, const fs::path& outside) { mkfifo((outside / "script").c_str(), 0600); },
                 "run --game {game} --data {data} --frames 3 --input {outside}/script", "is not a regular file"},
        BadInput{"PrefsSetWhereNothingCanBeStored",
                 [](const fs::path&, const fs::path& outside) { std::ofstream(outside / "file") << "x"; },
                 "prefs --data {outside}/file/data set Name string x", "nothing was stored"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsCommandTest, AStringThatIsNotUtf8IsStoredAndShown) {
    const TempDirectory dir("perch-prefs-utf8");
    // The shell's printf turns the octal escapes into the bytes FF and FE, which cannot occur in
    // UTF-8. The doubled backslashes keep the C++ compiler from converting them first.
    const RunResult set = RunPerch(fmt::format("prefs --data {} set S string \"$(printf '\\377\\376')\"", Quote(dir / "data")),
                                   dir / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(set.status), 0) << set.errors;
    const RunResult all = RunPerch(fmt::format("prefs --data {}", Quote(dir / "data")), dir / "errors.txt");
    ASSERT_TRUE(WIFEXITED(all.status));
    EXPECT_EQ(WEXITSTATUS(all.status), 0) << all.errors;
    std::string text;
    for (const auto& l : all.log) text += l + "\n";
    // Only the type is looked for, so the test does not fix how such bytes are displayed.
    EXPECT_NE(text.find("\"type\": \"string\""), std::string::npos) << text;
}

} // namespace
