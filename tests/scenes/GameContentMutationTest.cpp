// SPDX-License-Identifier: MIT
// Bad content never crashes Perch and never leaves half a scene: seeded mutations of the real game's content (wrong
// JSON types, out-of-range numbers, dropped and renamed keys, bad references, truncation, stray bytes, deep nesting,
// very long strings), its input script and a stored record go through the loaders; every run ends in a made scene or
// in problems that name the file, with nothing of a faulty scene left behind.
#include "support/ContentMutation.h"

#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "platform/storage/PreferencesFile.h"
#include "core/registry/Records.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/input/InputScript.h"
#include "GameTypes.h"
#include "store/StoreCounterConditionData.h"

namespace {

using namespace Engine::Testing;
using Engine::ContentProblem;

/// The game's types, and a preferences store in a fresh data directory for the scenes that get made.
class GameContentMutationTest : public ContentMutationTest {
protected:
    static void SetUpTestSuite() { Perch::RegisterGameTypes(Engine::TypeRegistry::Global(), Engine::AssetLoaders::Global()); }

    GameContentMutationTest() {
        Engine::PreferencesFile::Open(runtime.Service<Engine::PreferencesService>()->store(), copies_ / "data");
        // What the scenes that get made keep of the device stays in this test's data directory.
        runtime.Provide(std::make_unique<Engine::DeviceIdentity>(copies_ / "data"));
    }
    ~GameContentMutationTest() override { runtime.Service<Engine::PreferencesService>()->store().Attach(nullptr, {}); }
};

namespace fs = std::filesystem;

TEST_F(GameContentMutationTest, TheUnmutatedGamesHaveNoProblems) {
    for (const char* game : {"game", "tests/scenes/physics"})
        EXPECT_EQ(Describe(Engine::CheckGame(fs::path(PERCH_SOURCE_DIR) / game)), "") << game;
}

class GameSceneMutationTest : public GameContentMutationTest, public ::testing::WithParamInterface<ContentFile> {};

TEST_P(GameSceneMutationTest, AFaultySceneIsReportedAndLeavesNothing) {
    const fs::path dir = CopyGame(GetParam().game);
    int n = 0;
    Mutate(dir, GetParam().file, kMutationsPerFile, [&](const std::string& text, const std::string& where) {
        CheckScene(dir, GetParam().file, text, where);
        // The build-list path goes through a runtime; fewer of those keep the run short.
        if (++n % 4 == 0) CheckBuildListLoad(dir, GetParam().file, where);
    });
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameSceneMutationTest,
                         ::testing::Values(ContentFile{"game", "scenes/Home.json"}, ContentFile{"game", "scenes/Level1.json"},
                                           ContentFile{"tests/scenes/physics", "scenes/Drop.json"}),
                         ContentFileName);

class GameFileMutationTest : public GameContentMutationTest, public ::testing::WithParamInterface<ContentFile> {};

TEST_P(GameFileMutationTest, AFaultyFileIsReportedByCheck) {
    const fs::path dir = CopyGame(GetParam().game);
    Mutate(dir, GetParam().file, kMutationsPerGameCheck, [&](const std::string& text, const std::string& where) {
        CheckWholeGame(dir, GetParam().file, text, where);
    });
}

INSTANTIATE_TEST_SUITE_P(Files, GameFileMutationTest,
                         ::testing::Values(ContentFile{"game", "build.json"}, ContentFile{"game", "data/levels.json"}),
                         ContentFileName);

TEST_F(GameContentMutationTest, AFaultyDataAssetIsNotLoaded) {
    const fs::path dir = CopyGame("game");
    CheckAssetMutations(dir, "data/levels.json", nullptr);
}

TEST_F(GameContentMutationTest, AFaultyInputScriptGivesErrorsNamingIt) {
    const std::string original = ReadText(fs::path(PERCH_SOURCE_DIR) / "game/demo.input");
    static const std::array<const char*, 12> words = {"99999999999999999999", "-1", "1e300", "-2147483649", "\"",
                                                      "#", "click", "call", "\"\"", "./..", "tap", "\t"};
    for (int seed = 0; seed < kMutationsPerScript; ++seed) {
        Mutator m(static_cast<uint32_t>(seed));
        std::string text = original;
        switch (m.Pick(4)) {
        case 0: text = m.TruncateText(text); break;
        case 1: text = m.InsertBytes(text); break;
        case 2: text.insert(m.Pick(text.size() + 1), std::string(" ") + words[m.Pick(words.size())] + " "); break;
        default: text.insert(m.Pick(text.size() + 1), std::string(50000, 'x')); break;
        }
        try {
            const Engine::InputScript script = Engine::InputScript::Parse(text, "demo.input");
            for (const auto& e : script.errors())
                EXPECT_TRUE(e.ToString().starts_with("demo.input:")) << "seed " << seed << ": " << e.ToString().substr(0, 200);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << seed << ": exception escaped: " << e.what();
        }
    }
}

TEST_F(GameContentMutationTest, AFaultyStoredRecordLeavesTheRecordUntouched) {
    const std::string original = Engine::Records::ToJson(Store::StoreCounterConditionData(2, 3));
    for (int seed = 0; seed < kMutationsPerScript; ++seed) {
        Mutator m(static_cast<uint32_t>(seed));
        const std::string text = m.Mutate(original).first;
        Store::StoreCounterConditionData record(7, 9);
        try {
            if (!Engine::Records::FromJson(text, record)) {
                EXPECT_EQ(record.value, 7) << "seed " << seed << ": " << text.substr(0, 200);
                EXPECT_EQ(record.condition, 9) << "seed " << seed;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << seed << ": exception escaped: " << e.what();
        }
    }
}

} // namespace
