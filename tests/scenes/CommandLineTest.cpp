// SPDX-License-Identifier: MIT
// The perch command's own line: refused options and values give a clear message and their exit status (2 for a
// command-line error, 1 for a run that failed), never a silent success.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

/// A temporary folder per test for data, scripts and the error log.
class CommandLineTest : public ::testing::Test {
protected:
    /// Runs perch with {game} and {dir} in the arguments replaced by the game folder and the test's folder.
    RunResult Perch(std::string arguments) {
        // Each pass replaces the first placeholder still left, so a placeholder may occur several
        // times, and text after it stays attached: "{dir}/data" becomes the quoted folder followed
        // by /data. The replacement must not contain its own placeholder, or the inner loop would
        // never end.
        for (const auto& [key, value] : {std::pair{"{game}", Quote(kShippedGame)}, std::pair{"{dir}", Quote(dir_)}})
            for (size_t at; (at = arguments.find(key)) != std::string::npos;) arguments.replace(at, std::string(key).size(), value);
        RunResult run = RunPerch(arguments, dir_ / "stderr.txt");
        // Turns the wait status into the plain exit code that the tests compare: on Linux an exit
        // code of 2 arrives as 512 and becomes 2 here. Tests that call Capture directly have to do
        // this themselves.
        run.status = WEXITSTATUS(run.status);
        return run;
    }
    // Puts the output lines back into one text, each ended by a line break, so a search can span
    // two neighbouring lines.
    std::string Joined(const RunResult& run) const {
        std::string out;
        for (const auto& l : run.log) out += l + "\n";
        return out;
    }

    // GoogleTest builds a new fixture for each test, so tests don't see each other's files. Runs
    // within one test do share the folder, which lets a later run read what an earlier one stored.
    const TempDirectory dir_{"perch-cli"};
};

// One command line that must be refused. The arguments may hold the placeholders that Perch()
// fills in.
struct Refusal {
    const char* arguments;
    int status;
    // Looked for anywhere in the error output, so a part of the message is enough, and it may
    // contain a line break.
    const char* message;
};

class RefusedCommandLineTest : public CommandLineTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedCommandLineTest, SaysWhyOnStandardErrorWithItsExitStatus) {
    const RunResult run = Perch(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
}

// The large numbers catch narrowing to 32 bits: 4294967306 is 2^32 + 10 and would pass as 10
// frames, 4294967297 is 2^32 + 1 and would pass as scene or level 1. Status 1 belongs to command
// lines that parse but name a scene, input or output that can't be used. Cases are named by their
// index, since test names can't hold spaces or dashes, so inserting a case in the middle renames
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLineTest,
    ::testing::Values(
        Refusal{"check --gam {dir}", 2, "perch check: unknown option --gam, did you mean --game?\nusage: perch check"},
        Refusal{"run --game {game} --data {dir} --frame 5", 2, "unknown option --frame, did you mean --frames?"},
        Refusal{"chek", 2, "unknown command \"chek\", did you mean check?"},
        Refusal{"run --trace=yes", 2, "option --trace takes no value"},
        Refusal{"run --frames", 2, "option --frames needs a value (N)"},
        Refusal{"run extra", 2, "unexpected argument \"extra\""},
        Refusal{"run --game {game} --data {dir} --frames 4294967306", 2, "--frames needs a whole number"},
        Refusal{"run --game {game} --data {dir} --frames -1", 2, "--frames needs a whole number"},
        Refusal{"run --game {game} --data {dir} --scene 4294967297", 1, "no scene \"4294967297\""},
        Refusal{"run --game {game} --data {dir} --scene 99", 1, "no scene \"99\""},
        Refusal{"run --game {game} --data {dir} --level 0", 2, "--level needs a level number"},
        Refusal{"run --game {game} --data {dir} --level 4294967297", 2, "--level needs a level number"},
        Refusal{"run --game {game} --data {dir} --dt inf", 2, "--dt needs a number of seconds"},
        Refusal{"run --game {game} --data {dir} --dt 1e300", 2, "--dt needs a number of seconds"},
        Refusal{"run --game {game} --data {dir} --dt nan", 2, "--dt needs a number of seconds"},
        Refusal{"run --game {game} --data {dir} --dt 0", 2, "--dt needs a number of seconds"},
        Refusal{"run --game {game} --data {dir} --now 2026-02-30T10:00:00", 2, "--now needs a valid ISO date-time"},
        Refusal{"run --game {game} --data {dir} --now 2026-02-01T10:00:nan", 2, "--now needs a valid ISO date-time"},
        Refusal{"run --game {game} --data {dir} --input {dir}", 1, "cannot read the input script: is not a regular file"},
        Refusal{"run --game {game} --data {dir} --frames 1 --dump-objects {dir}/missing/dump.json", 1,
                "cannot write the object dump"},
        Refusal{"help nothing", 2, "unknown command \"nothing\""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::to_string(info.index); });

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    for (const char* arguments : {"-h", "--help", "help", "play --help", "run -h", "check --help", "prefs --help",
                                  "types --help", "demo --help", "help run"}) {
        const RunResult run = Perch(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.errors, "") << arguments;
        // Must stop the test here, because the next check reads the first line.
        ASSERT_FALSE(run.log.empty()) << arguments;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(run.log[0].rfind("usage: perch", 0), 0u) << arguments << ": " << run.log[0];
    }
    const std::string runHelp = Joined(Perch("run --help"));
    for (const char* option : {"--game DIR", "--scene N|NAME", "--level N", "--frames N", "--dt SECONDS", "--now",
                               "--data DIR", "--input FILE", "--trace", "--dump-objects FILE", "--screenshot FILE"})
        EXPECT_NE(runHelp.find(option), std::string::npos) << option;
    const RunResult version = Perch("--version");
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.log.size(), 1u);
    EXPECT_EQ(version.log[0].rfind("perch ", 0), 0u);
}

TEST_F(CommandLineTest, AnInputActionThatFailsAtRunTimeFailsTheRun) {
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before perch starts. Both actions fall within the 10 frames of the run.
    std::ofstream(dir_ / "script.input") << "5 click Canvas/PlayButton\n6 click Canvas/NoSuchButton\n";
    const RunResult run = Perch("run --game {game} --data {dir}/data --input {dir}/script.input --frames 10");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("script.input:2: unresolved reference \"Canvas/NoSuchButton\""), std::string::npos) << run.errors;
    // A count of 1 also shows that the click on the first line worked.
    EXPECT_NE(run.errors.find("1 of the input script's actions failed"), std::string::npos) << run.errors;
}

TEST_F(CommandLineTest, LevelSetsTheCurrentLevelOfALevelSceneStartedDirectly) {
    for (const auto& [level, shown] : {std::pair{"", "Level 0"}, std::pair{"--level 3", "Level 3"}}) {
        // The doubled braces come out of fmt::format as {game} and {dir}, which Perch() then
        // replaces; only the single {} takes the level option.
        const RunResult run =
            Perch(fmt::format("run --game {{game}} --data {{dir}}/data --scene Level1 --frames 2 {} --dump-objects {{dir}}/dump.json", level));
        // Both passes write the same dump.json, so a failed second run must stop here rather than
        // have the first run's dump read again.
        ASSERT_EQ(run.status, 0) << run.errors;
        std::ifstream dump(dir_ / "dump.json");
        const std::string text((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
        // The closing quote is part of the search, so "Level 3" can't match a longer number such
        // as "Level 30".
        EXPECT_NE(text.find(fmt::format("\"text\": \"{}\"", shown)), std::string::npos) << level;
    }
}

TEST_F(CommandLineTest, AValueTheStoreCannotHoldIsRefusedAndTheStoredOneKept) {
    ASSERT_EQ(Perch("prefs --data {dir} set K int 7").status, 0);
    // The values lie just or far outside what fits: -2147483649 is one below the lowest 32-bit
    // integer, and 1e39 is above the largest float, about 3.4e38.
    for (const char* bad : {"int 99999999999", "int -2147483649", "int 1.5", "float 1e39", "float nan", "float inf",
                            "float -1e39", "int ''"}) {
        const RunResult run = Perch(fmt::format("prefs --data {{dir}} set K {}", bad));
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_NE(run.errors.find("cannot store"), std::string::npos) << bad << ": " << run.errors;
    }
    // Replaces the integer under the same key with a float. -0.5 has an exact binary form, so it
    // reads back with the same digits.
    EXPECT_EQ(Perch("prefs --data {dir} set K float -0.5").status, 0);
    const RunResult get = Perch("prefs --data {dir} get K");
    ASSERT_EQ(get.status, 0) << get.errors;
    EXPECT_EQ(get.log, std::vector<std::string>{R"({"type":"float","value":-0.5})"});
    // The lowest 32-bit integer is still accepted, which fixes the limit exactly between this
    // value and the refused -2147483649.
    EXPECT_EQ(Perch("prefs --data {dir} set N int -2147483648").status, 0);
}

TEST_F(CommandLineTest, AHeadlessDemoPlaysInAFreshDataDirectoryAndLeavesThePlayersAlone) {
    const fs::path home = dir_ / "home";
    // The folder must exist beforehand, since fs::is_empty throws on a missing path.
    fs::create_directories(home);
    std::string out;
    // Goes around Perch() because the environment matters here: with the data variables unset and
    // HOME pointing at an empty folder, anything written to the default place would show up there.
    // Without the display variables the run is headless.
    const int status = Capture(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u PERCH_DATA -u "
                                           "XDG_DATA_HOME HOME={} {} play --game {} --frames 30 2>&1",
                                           Quote(home), Quote(PERCH_COMMAND), Quote(kShippedGame)),
                               out);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("a fresh folder, removed afterwards"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_empty(home)) << "the demo wrote into the player's data directory";
}

TEST_F(CommandLineTest, AHeadlessRunWithoutDataUsesAFreshFolderAndAMistypedSceneCreatesNothing) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const std::string env = fmt::format("env -u PERCH_DATA -u XDG_DATA_HOME HOME={} {}", Quote(home), Quote(PERCH_COMMAND));
    std::string out;
    EXPECT_EQ(WEXITSTATUS(Capture(fmt::format("{} run --game {} --frames 5 2>&1", env, Quote(kShippedGame)), out)), 0) << out;
    EXPECT_TRUE(fs::is_empty(home)) << "the run wrote into the player's data directory";

    // The searches below are meant for the second run's output alone.
    out.clear();
    EXPECT_EQ(WEXITSTATUS(Capture(fmt::format("{} run --game {} --scene Levl2 --data {} 2>&1", env, Quote(kShippedGame),
                                              Quote(dir_ / "asked")), out)), 1);
    EXPECT_NE(out.find("no scene \"Levl2\""), std::string::npos) << out;
    EXPECT_NE(out.find("did you mean \"Level2\"?"), std::string::npos) << out;
    // The folder was named with --data but not created by the test, so its absence shows that the
    // scene name is checked before the data directory is made.
    EXPECT_FALSE(fs::exists(dir_ / "asked")) << "a run that could not start made its data directory";
}

TEST_F(CommandLineTest, RunHelpListsEveryInputActionAndWhereDataGoes) {
    const std::string help = Joined(Perch("run --help"));
    // These are the literal spellings in the help text, so rewording an action there means
    // changing it here too.
    for (const char* action : {"click PATH", "toggle PATH", "call PATH COMPONENT OPERATION [ARG]", "key escape",
                               "tap left|right", "pause", "resume", "quit", "ads fill|nofill|error|slow|watch|skip|close",
                               "press X Y", "release X Y", "keydown KEY", "keyup KEY", "dt SECONDS", "# starts a comment",
                               "a fresh temporary folder, removed afterwards"})
        EXPECT_NE(help.find(action), std::string::npos) << action;
}

TEST_F(CommandLineTest, TypesDescribeEveryEntryWithItsValues) {
    const std::string text = Joined(Perch("types Animation"));
    EXPECT_NE(text.find("updateMode: enum (Scaled, Real) = \"Scaled\"\n        Which clock moves the clip"),
              std::string::npos) << text;
    // Every field, property, operation and event of every type has its line of description under it.
    const RunResult all = Perch("types");
    ASSERT_EQ(all.status, 0);
    std::string type;
    // The listing is read by its indentation: a line without indent starts a type, four to seven
    // spaces mark an entry, and eight or more a description.
    for (size_t i = 0; i < all.log.size(); ++i) {
        const std::string& line = all.log[i];
        // Remembered only so that a failure can say which type the entry belongs to.
        if (!line.empty() && line[0] != ' ') type = line;
        const bool entry = line.rfind("    ", 0) == 0 && line.rfind("        ", 0) != 0;
        if (!entry) continue;
        // The bound is checked first, so an entry on the last line fails the test instead of
        // reading past the end.
        EXPECT_TRUE(i + 1 < all.log.size() && all.log[i + 1].rfind("        ", 0) == 0) << type << ": " << line;
    }
}

} // namespace
