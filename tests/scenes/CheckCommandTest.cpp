// SPDX-License-Identifier: MIT
// perch check over faulty games: each gives its one clear message, naming file, line and column, the objects and
// the JSON pointer, and exit status 1.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

// Runs the perch command on small prepared games and compares its exit status and error output
// with the expected text. One parameterised test covers the games with a single fault. Separate
// tests cover warnings, which leave the status at 0, and a sound or image that cannot be decoded,
// which counts as two problems. The last test points both check and run at folders that hold no
// game. Error output passes through a file in a temporary directory, while the line for a
// successful check is read from the run's log.
struct Fault {
    const char* game;
    const char* message;
};

// The fixture holds nothing of its own; it ties the Fault parameter to the test and gives the
// suite its name.
class CheckCommandTest : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckCommandTest, ReportsTheOneProblemAndFails) {
    const fs::path dir = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/check" / GetParam().game;
    // The error output is written here, so the prepared game folders in the source tree gain no
    // files from a run.
    const TempDirectory work("perch-check");
    const RunResult run = RunPerch(fmt::format("check --game {}", Quote(dir)), work / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    // "{game}" stands for the game folder's absolute path.
    std::string message = GetParam().message;
    // Of the cases below, MissingTemplate uses the placeholder, since its message names the full
    // path that was looked for. One occurrence is replaced, six characters long; a message with
    // two would keep the second. Messages without the placeholder pass unchanged.
    if (const auto at = message.find("{game}"); at != std::string::npos)
        message.replace(at, 6, fs::absolute(dir).lexically_normal().string());
    // The whole output is compared, so a second message caused by the same fault makes the test
    // fail, as does a wrong count in the closing line. That line repeats the folder as it was
    // given on the command line, unlike the normalised absolute path put in for the placeholder.
    EXPECT_EQ(run.errors, fmt::format("{}\nperch check: 1 problem in {}\n", message, dir.string()));
}

// The first value is both the folder under tests/scenes/check and the test's name, so it must be
// unique and made of letters and digits. Object names and JSON pointer run in parallel: in
// MisspeltReference, UI/Dialog/Retry is /objects/0/children/1/children/0, and the rest of the
// pointer leads to the field. Faults that belong to no object, as in build.json or a data file,
// show the pointer alone. A suggestion is expected where a close name exists: "UI/GameOverDialg"
// gets one, "Dialogs/GameOver" does not.
INSTANTIATE_TEST_SUITE_P(
    FaultyGames, CheckCommandTest,
    ::testing::Values(
        Fault{"UnknownType", "scenes/Home.json:1:69: Managers (/objects/0/components/0/component): unknown type "
                             "\"GameEventManager\", did you mean \"GameEventsManager\"?"},
        Fault{"UnknownField", "scenes/Home.json:1:109: WormManager (/objects/0/components/0/conditon): unknown field "
                              "\"conditon\" of CounterConditionEvent, did you mean \"condition\"?"},
        Fault{"WrongValueType", "scenes/Home.json:1:110: WormManager (/objects/0/components/0/condition): expected an "
                                "integer, got the string \"three\""},
        Fault{"UnresolvedReference", "scenes/Home.json:2:30: Play (/objects/0/components/0/onClick/0/target): "
                                     "unresolved reference \"Dialogs/GameOver\""},
        Fault{"MisspeltReference",
              "scenes/Home.json:10:42: UI/Dialog/Retry (/objects/0/children/1/children/0/components/0/onClick/0/target): "
              "unresolved reference \"UI/GameOverDialg\", did you mean \"UI/GameOverDialog\"?"},
        Fault{"UnknownOperation", "scenes/Home.json:4:91: Worm (/objects/1/components/0/onClick/0/call): no such "
                                  "operation \"Increse\" on \"WormManager\", did you mean \"Increase\"?"},
        Fault{"ArgumentMismatch", "scenes/Home.json:4:48: WormManager (/objects/1/components/0/OnCount/0/call): argument "
                                  "type mismatch: \"SetActive\" takes bool, event \"OnCount\" passes nothing; give it "
                                  "an \"arg\""},
        Fault{"MisspeltObjects", "scenes/Home.json:1:14: /objectz: unknown key \"objectz\" of a scene, did you mean "
                                 "\"objects\"?"},
        Fault{"Malformed", "scenes/Home.json: malformed JSON at line 3, column 3: syntax error while parsing array - "
                           "unexpected '{'; expected ']'"},
        Fault{"MissingFile", "build.json:1:34: /scenes/1: no scene file \"scenes/Level1.json\""},
        Fault{"EmptyActionSequence",
              "scenes/Home.json:1:108: Blinker (/objects/0/components/0/actions): an action sequence needs at least one action"},
        Fault{"KeyOutsideKeys", "scenes/Home.json:3:70: Rocker (/objects/1/components/0/currentKeyID): currentKeyID 2 is outside the 1 keys"},
        Fault{"UnknownShader", "data/faded.json:1:33: /shader: unknown value \"Greyscale\", did you mean \"Grayscale\"?"},
        Fault{"TooFewLevels", "data/posterize.json:1:66: /levels: needs at least 2 levels per channel, got 1"},
        // Settings a service reads are checked as it reads them, and placed in build.json.
        Fault{"PhysicsSetting", "build.json:2:52: /settings/physics/queriesHitTriggers: expected a bool"},
        // A template's own fault is reported once, in its file, with every placement.
        Fault{"TemplateField", "templates/Worm.json:2:71: Worm (/object/components/0/conditon): unknown field "
                               "\"conditon\" of CounterConditionEvent, did you mean \"condition\"? (placed by "
                               "scenes/Home.json:1:16, scenes/Level1.json:2:3, scenes/Level1.json:3:3)"},
        // A placement without a name goes by its template's object.
        Fault{"UnnamedPlacement", "scenes/Home.json:1:62: Worm (/objects/0/layer): a layer is 0 to 31, got 40"},
        Fault{"MissingTemplate", "scenes/Home.json:1:30: templates/Wrm.json (/objects/0/template): no file "
                                 "\"templates/Wrm.json\" (looked for {game}/templates/Wrm.json), did you mean "
                                 "\"templates/Worm.json\"?"},
        // The template's path is right in one scene and not in the other: the misnamed object is not offered as
        // the fix.
        Fault{"MisnamedObject", "templates/Rig.json:2:69: Rig (/object/components/0/onClick/0/target): unresolved "
                                "reference \"Bounds/Min\": no such object where the template is placed (the nearest "
                                "is \"Bounds/Mn\") (placed by scenes/Level1.json:3:3)"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.game); });

TEST(CheckCommandWarningTest, AForceAreaWithoutARayLengthIsAWarningThatDoesNotFailTheCheck) {
    const fs::path dir = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/check/ForceAreaWithoutLength";
    const TempDirectory work("perch-check-warning");
    const RunResult run = RunPerch(fmt::format("check --game {}", Quote(dir)), work / "errors.txt");
    // Warnings go to the error output like problems do, but the status stays 0 and no closing
    // count of problems follows them there.
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    // The two fans reach a ray of no length in different ways: the first has a distanceBound equal
    // to its leftBound, the second has none. The pointer of the second still ends in the absent
    // field, so the line and column beside it cannot be those of the field itself.
    EXPECT_EQ(run.errors, "scenes/Home.json:4:62: Fan (/objects/0/components/0/distanceBound): warning: RaycastForce's distanceBound lies on its "
                          "leftBound: its rays have no length and it pushes nothing\n"
                          "scenes/Home.json:7:7: Blower (/objects/1/components/0/distanceBound): warning: RaycastForce has no distanceBound: its "
                          "rays have no length and it pushes nothing\n");
    // A failed ASSERT leaves the test here, so the next line does not index an empty log.
    ASSERT_EQ(run.log.size(), 1u);
    EXPECT_EQ(run.log[0], fmt::format("perch check: {} is fine, with 2 warnings", dir.string()));
}

TEST(CheckSoundTest, AnUndecodableClipIsReportedWithWhereItIsNamed) {
    const fs::path dir = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/check/BrokenSound";
    const TempDirectory work("perch-check-sound");
    const RunResult run = RunPerch(fmt::format("check --game {}", Quote(dir)), work / "errors.txt");
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    // One broken clip gives two problems: first the file with the decoder's reason, then the scene
    // field that names it. The comparison is exact, so both the order and the count of 2 are
    // fixed.
    EXPECT_EQ(run.errors, fmt::format("sounds/tap.wav: cannot decode sound: Missing fmt chunk in WAVE file\n"
                                      "scenes/Home.json:2:78: Speaker (/objects/0/components/0/clip): cannot load \"sounds/tap.wav\"\n"
                                      "perch check: 2 problems in {}\n",
                                      dir.string()));
}

TEST(CheckImageTest, AnImageWhoseBodyCannotBeDecodedIsReportedWithWhereItIsNamed) {
    // Its header is whole, so a run would load it and meet the fault only when it first draws it.
    const fs::path dir = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/check/BrokenImage";
    const TempDirectory work("perch-check-image");
    const RunResult run = RunPerch(fmt::format("check --game {}", Quote(dir)), work / "errors.txt");
    // The output is searched instead of compared because of that extra line. The expected text is
    // still one piece, so the decoder's line may stand before or after it but not between the two
    // problems.
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    // The decoder prints its own line too, in its own words.
    EXPECT_NE(run.errors.find(fmt::format("sprites/bird.png: cannot decode image: Error reading the PNG file.\n"
                                          "scenes/Home.json:2:80: Bird (/objects/0/components/0/sprite): cannot load "
                                          "\"sprites/bird.png\"\n"
                                          "perch check: 2 problems in {}\n",
                                          dir.string())),
              std::string::npos)
        << run.errors;
}

TEST(CheckGameFolderTest, RunAndCheckNameTheFolderTriedWhenItIsNoGame) {
    const TempDirectory work("perch-no-game");
    // The messages name the folder as a normalised absolute path, so the expected text is built in
    // the same form, while the commands below pass the path as the temporary directory gives it.
    const std::string empty = fs::absolute(work.Path()).lexically_normal().string();
    // Nothing creates this folder, so it stands for a mistyped path, whereas the one above exists
    // but has no build.json. The two get different messages.
    const std::string missing = empty + "/game";
    // Both commands are tried on both folders, and the expected text does not depend on the
    // command. A run also gets a data folder inside the temporary directory, so anything it stored
    // would go there.
    const struct {
        std::string command;
        std::string message;
    } cases[] = {
        {"check --game " + Quote(work.Path()), "build.json: \"" + empty + "\" is not a game folder: it has no build.json"},
        {"run --data " + Quote(work / "data") + " --game " + Quote(work.Path()), "build.json: \"" + empty + "\" is not a game folder: it has no build.json"},
        {"check --game " + Quote(missing), "build.json: no game folder \"" + missing + "\""},
        {"run --data " + Quote(work / "data") + " --game " + Quote(missing), "build.json: no game folder \"" + missing + "\""},
    };
    for (const auto& c : cases) {
        const RunResult run = RunPerch(c.command, work / "errors.txt");
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << c.command;
        // The hint about --game is the same in all four cases, so it is added here once. The line
        // break after it makes sure that the message ends there.
        EXPECT_NE(run.errors.find(c.message + " (the game folder is given with --game DIR)\n"), std::string::npos)
            << c.command << "\n" << run.errors;
    }
}

} // namespace
