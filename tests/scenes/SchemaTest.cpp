// SPDX-License-Identifier: MIT
// perch schema, checked by a JSON Schema validator from the system (python3-jsonschema): it accepts every content
// file of the game and rejects a misspelt field or a value of the wrong kind.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

// Prints "ok FILE" or "bad FILE: path: message" per instance.
constexpr const char* kValidator = R"(
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
for name in sys.argv[2:]:
    error = jsonschema.exceptions.best_match(validator.iter_errors(json.load(open(name))))
    print("ok " + name if error is None else "bad " + name + ": " + "/".join(map(str, error.absolute_path)) + ": " + error.message[:200])
)";

// Holds a validator script and a freshly exported schema in a temporary directory, so each test
// judges files against what the perch command writes now.
class SchemaTest : public ::testing::Test {
protected:
    SchemaTest() {
        std::ofstream(dir_ / "validate.py") << kValidator;
        // The redirection is part of the command text, so the schema lands in a file the Python
        // script can open while errors are still collected separately.
        const RunResult run = RunPerch(fmt::format("schema > {}", Quote(dir_ / "schema.json")), dir_ / "stderr.txt");
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // export is recorded and the test still runs.
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    }

    /// The validator's verdict line per file.
    std::string Validate(const std::vector<fs::path>& files) {
        std::string command = fmt::format("/usr/bin/python3 {} {}", Quote(dir_ / "validate.py"), Quote(dir_ / "schema.json"));
        // All files go to one Python process, which prints one verdict for each in the order
        // given.
        for (const auto& f : files) command += " " + Quote(f);
        std::string out;
        // The script ends with status 0 even when it prints a bad verdict. Another status means
        // that it broke down, for instance on unreadable JSON or an invalid schema, and the merged
        // error output then shows why.
        EXPECT_EQ(WEXITSTATUS(Capture(command + " 2>&1", out)), 0) << out;
        return out;
    }
    // Writes a changed copy and leaves the source alone. The copy is named after the source,
    // Level1.json giving Level1-mutated.json, so a second mutation of the same file replaces the
    // first.
    fs::path Mutated(const fs::path& source, const std::string& from, const std::string& to) {
        std::stringstream text;
        text << std::ifstream(source).rdbuf();
        std::string s = text.str();
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // EXPECT_NE does not stop the function, and replace throws when given npos, so the guard
        // is needed.
        if (at != std::string::npos) s.replace(at, from.size(), to);
        const fs::path out = dir_ / (source.stem().string() + "-mutated.json");
        std::ofstream(out) << s;
        return out;
    }

    // As a member it is set up before the constructor's body, which already writes into it.
    const TempDirectory dir_{"perch-schema"};
};

TEST_F(SchemaTest, AcceptsEveryContentFileOfTheGame) {
    std::vector<fs::path> files;
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "game";
    for (const char* folder : {"scenes", "templates", "data"}) {
        // The directory iterator throws on a missing folder, so a game without one of the three is
        // skipped over.
        if (!fs::is_directory(game / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(game / folder))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    // With no files both sides of the comparison below could be empty and the test would prove
    // nothing.
    ASSERT_FALSE(files.empty());
    std::string expected;
    // Built from the same vector that is passed on, so the unspecified order of directory
    // iteration does no harm.
    for (const auto& f : files) expected += "ok " + f.string() + "\n";
    EXPECT_EQ(Validate(files), expected);
}

TEST_F(SchemaTest, RejectsAMisspeltFieldAndAValueOfTheWrongKind) {
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "game";
    const fs::path misspelt = Mutated(game / "scenes/Level1.json", "\"condition\"", "\"conditon\"");
    const std::string verdict = Validate({misspelt});
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(verdict.rfind("bad ", 0), 0u) << verdict;
    const fs::path wrongKind = Mutated(game / "scenes/Home.json", "\"referenceResolution\": [1080, 1920]",
                                       "\"referenceResolution\": \"1080x1920\"");
    const std::string second = Validate({wrongKind});
    EXPECT_EQ(second.rfind("bad ", 0), 0u) << second;
}

TEST_F(SchemaTest, NamesTheFieldAtFault) {
    // Each component is checked against its own type's schema, so the verdict names the field, not the union.
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "game";
    struct Case {
        const char* from;
        const char* to;
        const char* verdict;
    };
    // A misspelt name is reported at the component that holds it, objects/1/components/0, while a
    // wrong value is reported one step deeper, at its type field.
    for (const Case& c : {Case{"\"condition\"", "\"conditon\"",
                               ": objects/1/components/0: Additional properties are not allowed ('conditon' was unexpected)"},
                          Case{"\"LongerEqual\"", "\"LongrEqual\"",
                               ": objects/1/components/0/type: 'LongrEqual' is not one of ['Longer', 'LongerEqual', "
                               "'Less', 'LessEqual', 'Equal']"}}) {
        const fs::path mutated = Mutated(game / "scenes/Level1.json", c.from, c.to);
        EXPECT_EQ(Validate({mutated}), "bad " + mutated.string() + c.verdict + "\n");
    }
}

TEST_F(SchemaTest, CarriesEachFieldsDescriptionDefaultAndValues) {
    const auto schema = nlohmann::json::parse(std::ifstream(dir_ / "schema.json"));
    const auto& type = schema["$defs"]["component.Events.CounterConditionEvent"]["properties"]["type"];
    EXPECT_EQ(type["description"], "Which comparison completes the counter");
    EXPECT_EQ(type["default"], "Longer");
    // The enum sits under "then", so the schema applies it conditionally. Array equality also
    // fixes the order of the values.
    EXPECT_EQ(type["then"]["enum"], nlohmann::json::array({"Longer", "LongerEqual", "Less", "LessEqual", "Equal"}));
    const auto& onComplete = schema["$defs"]["component.Events.CounterConditionEvent"]["properties"]["OnComplete"];
    // A missing description falls back to an empty string, so absent and empty both fail.
    EXPECT_FALSE(onComplete.value("description", "").empty());
}

} // namespace
