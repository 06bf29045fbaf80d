// SPDX-License-Identifier: MIT
// Seeded mutations of the fixture games' scenes, template and data assets: a faulty file gives problems naming it,
// never a crash, and leaves no object of a faulty scene or template behind.
#include "support/ContentMutation.h"

#include "core/registry/ValueTraits.h"
#include "core/scene/SceneTestTypes.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace Engine::Testing;
using Engine::ContentProblem;
using Engine::Json;

// Feeds altered copies of the fixture game's files to the loader and checker, then pins single
// faults as direct cases. The parameterised suites each take a file name, copy the game to a
// folder, and let Mutate hand every altered text to a callback that checks it. Scenes are checked
// one at a time, while the build list, template and data asset go through a check of the whole
// game. The regression tests mostly skip the game folder and call the value readers, the parser or
// the name matcher directly.
class FixtureContentMutationTest : public ContentMutationTest {
protected:
    // GoogleTest calls this once per suite, and the derived fixtures inherit it, so in one process
    // the registration runs repeatedly and has to tolerate that.
    static void SetUpTestSuite() { RegisterSceneTestTypes(); }
};

namespace fs = std::filesystem;

// The baseline for the mutation tests: a problem already in the fixture would be mistaken for the
// effect of a mutation. It reads the source tree in place, since nothing is written.
TEST_F(FixtureContentMutationTest, TheUnmutatedFixtureHasNoProblems) {
    EXPECT_EQ(Describe(Engine::CheckGame(fs::path(PERCH_SOURCE_DIR) / "tests/scenes/fixture")), "");
}

class FixtureSceneMutationTest : public FixtureContentMutationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureSceneMutationTest, AFaultySceneIsReportedAndLeavesNothing) {
    const fs::path dir = CopyGame("tests/scenes/fixture");
    Mutate(dir, GetParam(), kMutationsPerFile,
           [&](const std::string& text, const std::string& where) { CheckScene(dir, GetParam(), text, where); });
}

INSTANTIATE_TEST_SUITE_P(Scenes, FixtureSceneMutationTest,
                         ::testing::Values("scenes/Home.json", "scenes/Level1.json", "scenes/Extra.json"));

// Kept apart from the scene fixture because an instantiation applies to a whole suite, and these
// files need a different check and their own mutation count.
class FixtureFileMutationTest : public FixtureContentMutationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureFileMutationTest, AFaultyFileIsReportedByCheck) {
    const fs::path dir = CopyGame("tests/scenes/fixture");
    Mutate(dir, GetParam(), kMutationsPerGameCheck, [&](const std::string& text, const std::string& where) {
        CheckWholeGame(dir, GetParam(), text, where);
    });
}

INSTANTIATE_TEST_SUITE_P(Files, FixtureFileMutationTest,
                         ::testing::Values("build.json", "templates/Pointer.json", "data/levels.json"));

TEST_F(FixtureContentMutationTest, AFaultyTemplateOrDataAssetIsNotLoaded) {
    const fs::path dir = CopyGame("tests/scenes/fixture");
    // The template is checked against a given type, while the data asset below is passed none.
    CheckAssetMutations(dir, "templates/Pointer.json", &Engine::TypeInfoFor<Engine::Template>());
    CheckAssetMutations(dir, "data/levels.json", nullptr);
}

// What the mutations found, one case each.

template <class T>
std::string ReadError(const char* json) {
    // The value read is thrown away, so a case shows only whether the input was accepted. An empty
    // result means no error; with several errors only the first is returned.
    T value{};
    Engine::PlainReadContext c;
    Engine::ValueTypeOf<T>().Read(&value, Json::parse(json), c);
    return c.errors.empty() ? "" : c.errors.front();
}

struct NumberCase {
    const char* json;
    // A std::function lets readers of different field types share one table.
    std::function<std::string(const char*)> read;
    const char* error;
};

// Two messages cover integers. 2147483648 fits 64 bits but not int32_t, so it is reported with the
// field's range; 1e300 and 18446744073709551615 do not even fit int64_t and get the message
// without one. 4.0 passes as an integer because it has no fraction, 3.5 does not. For floats the
// limit is about 3.4e38, so -1e39 fails, and in an array the message adds the index.
TEST(ContentRegressionTest, NumbersOutOfTheFieldRangeAreProblemsNotConversions) {
    // Each used to be a silent wrap or an undefined conversion of an out-of-range double.
    const std::vector<NumberCase> cases = {
        {"1e300", ReadError<int32_t>, "integer 1e+300 is out of range"},
        {"-9.3e18", ReadError<int64_t>, "integer -9.3e+18 is out of range"},
        {"-2147483649", ReadError<int32_t>, "-2147483649 is out of range -2147483648 to 2147483647"},
        {"2147483648", ReadError<int32_t>, "2147483648 is out of range -2147483648 to 2147483647"},
        {"18446744073709551615", ReadError<int64_t>, "integer 18446744073709551615 is out of range"},
        {"-1", ReadError<uint32_t>, "-1 is out of range 0 to 4294967295"},
        {"3.5", ReadError<int32_t>, "expected an integer, got the number 3.5"},
        {"2147483647", ReadError<int32_t>, ""},
        {"4.0", ReadError<int32_t>, ""},
        {"1e300", ReadError<float>, "number 1e+300 is out of range of a float"},
        {"1e300", ReadError<double>, ""},
        {"[1e300, 0]", ReadError<Engine::Vector2>, "number 1e+300 at index 0 is out of range of a float"},
        {"[0, 0, -1e39]", ReadError<Engine::Vector3>, "number -1e+39 at index 2 is out of range of a float"},
        {"1e300", ReadError<Engine::Quaternion>, "number 1e+300 is out of range of a float"},
        {"[1, 1, 1, 1e300]", ReadError<Engine::Color>, "number 1e+300 at index 3 is out of range of a float"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.json), c.error) << c.json;
}

TEST(ContentRegressionTest, ANotANumberFromAnInputScriptArgumentIsAProblem) {
    // An input script argument "nan" or "inf" parses as such a double; converting it to an integer was undefined.
    for (const auto& [d, shown] : {std::pair{std::nan(""), "nan"}, std::pair{HUGE_VAL, "inf"}, std::pair{-HUGE_VAL, "-inf"}}) {
        int32_t i = 0;
        float f = 0;
        Engine::PlainReadContext c;
        // Both reads append to the same context, so the integer's error is at index 0 and the
        // float's at index 1. A float could hold these values, but they are refused there too.
        Engine::ValueTypeOf<int32_t>().Read(&i, Json(d), c);
        Engine::ValueTypeOf<float>().Read(&f, Json(d), c);
        ASSERT_EQ(c.errors.size(), 2u) << d;
        EXPECT_EQ(c.errors[0], std::string("expected an integer, got the number ") + shown) << d;
        // Only the ending is compared, which leaves the spelling of the number open.
        EXPECT_TRUE(c.errors[1].ends_with("is out of range of a float")) << c.errors[1];
    }
}

TEST(ContentRegressionTest, AColourTextTakesHexDigitsOnly) {
    // strtoul alone took "-1" and " f" as digits.
    EXPECT_EQ(ReadError<Engine::Color>("\"#-1-1-1\""), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Six characters follow the '#', as in a valid colour, so the length cannot give this away;
    // only a test of each character does.
    EXPECT_EQ(ReadError<Engine::Color>("\"# f0a0b\""), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Upper and lower case digits may be mixed.
    EXPECT_EQ(ReadError<Engine::Color>("\"#0aF0b1\""), "");
}

TEST_F(FixtureContentMutationTest, AFileNestedTooDeeplyIsRefusedBeforeAnyReading) {
    // Objects nested some thousands deep used to recurse through the loader until the stack ran out.
    std::string deep = R"({"objects": [)";
    // Each round opens an object and an array, so the text is 100002 levels deep with the outer
    // pair. The loops below close them again, leaving depth as the only fault.
    for (int i = 0; i < 50000; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 50000; ++i) deep += "]}";
    deep += "]}";
    const fs::path dir = CopyGame("tests/scenes/fixture");
    WriteText(dir / "scenes/Home.json", deep);
    Engine::ContentLibrary library(dir);
    Engine::SceneBuilder builder;
    const auto problems = Engine::SceneLoader(library).LoadScene("scenes/Home.json", builder);
    EXPECT_EQ(Describe(problems), "\n  scenes/Home.json: nested deeper than 128 levels");
    // The refusal comes before any object reaches the builder.
    EXPECT_TRUE(builder.roots().empty());

    std::vector<ContentProblem> within;
    // Exactly the limit is still accepted, so the bound is inclusive.
    const std::string nested = std::string(Engine::ContentLibrary::kMaxJsonDepth, '[') +
                               std::string(Engine::ContentLibrary::kMaxJsonDepth, ']');
    EXPECT_TRUE(Engine::ContentLibrary::ParseJson(nested, "a.json", within));
    EXPECT_TRUE(within.empty());
}

TEST(ContentRegressionTest, AVeryLongNameGetsNoSuggestionAndANearMissStillDoes) {
    // The edit distance to every candidate made a 100 000-letter type name cost seconds per mention.
    const std::vector<std::string> names = {"Counter", "Spawner", "Marker"};
    EXPECT_EQ(Engine::ClosestName(std::string(1000000, 'C'), names), "");
    // One missing letter here and one extra letter below are both close enough for a suggestion.
    EXPECT_EQ(Engine::ClosestName("Countr", names), "Counter");
    EXPECT_EQ(Engine::ClosestName("Spawnerr", names), "Spawner");
}

} // namespace
